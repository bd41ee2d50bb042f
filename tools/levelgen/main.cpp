// levelgen: writes the bundled levels and the module document they travel in.
//
//   levelgen [--assets DIR]
//
// Reads the module sources in DIR/remote/modules/, generates every level of the plan,
// checks each with the solver, and writes DIR/remote/NetConfig.json (the document the local
// back-end serves) and the packed copy in DIR/config/QueltConfig.json. DIR defaults to the
// project's assets/. The output depends only on the plan and the sources, so a rerun without
// changes rewrites the same levels.

#include <cstdio>
#include <string>

#include "platform/services/Files.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/ModuleDocument.h"

namespace {

int Fail(const std::string& why) {
    std::fprintf(stderr, "levelgen: %s\n", why.c_str());
    return 1;
}

const char* ShapeName(levelgen::Shape shape) {
    switch (shape) {
        case levelgen::Shape::Rect: return "rect";
        case levelgen::Shape::Diamond: return "diamond";
        case levelgen::Shape::Circle: return "circle";
        case levelgen::Shape::Cross: return "cross";
        case levelgen::Shape::Ring: return "ring";
        case levelgen::Shape::Hourglass: return "hourglass";
    }
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path assets = TT_ASSET_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else {
            std::fprintf(stderr, "usage: levelgen [--assets DIR]\n");
            return 2;
        }
    }

    std::string error;
    auto levels = levelgen::LevelGenerator::GenerateAll(&error);
    if (!levels) return Fail(error);

    std::vector<framework::LevelEntry> entries;
    std::printf("%-5s %-6s %-6s %-6s %-9s %-7s %-5s %-8s %s\n", "level", "tiles", "layers", "kinds", "shape",
                "random", "loop", "layouts", "solver nodes");
    for (const auto& level : *levels) {
        entries.push_back(levelgen::LevelGenerator::Entry(level));
        const auto& plan = level.plan;
        std::printf("%-5d %-6zu %-6d %-6d %-9s %-7s %-5s %-8d %ld\n", plan.id, level.board.pieces.size(), level.layers,
                    plan.kinds + (plan.cashTriples ? 1 : 0) + (plan.chestTriples ? 1 : 0),
                    plan.tutorial ? "tutorial" : ShapeName(plan.shape), plan.randomKinds ? "yes" : "no",
                    plan.loop ? "yes" : "no", level.attempts, level.solverNodes);
    }

    auto document = levelgen::ModuleDocument::Build(assets / "remote" / "modules", entries, &error);
    if (!document) return Fail(error);
    const auto configPath = assets / "config" / "QueltConfig.json";
    auto configText = platform::Files::ReadAll(configPath);
    if (!configText) return Fail(configPath.string() + " cannot be read");
    auto config = levelgen::ModuleDocument::WithLocalCopy(*configText, levelgen::ModuleDocument::Pack(*document), &error);
    if (!config) return Fail(error);

    const auto documentPath = assets / "remote" / "NetConfig.json";
    if (!platform::Files::WriteAtomic(documentPath, document->dump(2) + "\n")) return Fail("cannot write " + documentPath.string());
    if (!platform::Files::WriteAtomic(configPath, *config)) return Fail("cannot write " + configPath.string());
    std::printf("wrote %zu levels to %s and %s\n", entries.size(), documentPath.c_str(), configPath.c_str());
    return 0;
}
