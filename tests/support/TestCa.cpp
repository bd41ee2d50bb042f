/*
 * Makes certificates by running the openssl program, one child process at a time. The constructor
 * creates the self-signed authority and then calls Issue() for the server certificate, so the
 * authority's key and certificate must be on disk first. Issue() writes a key and a request, then
 * has the authority sign the request with an extensions file. The runs for one folder append to
 * the same openssl.log, which the exception text points to.
 */
#include "tests/support/TestCa.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {
namespace {

void RunOpenssl(const std::vector<std::string>& args, const std::filesystem::path& logFile) {
    std::vector<char*> argv;
    std::string program = "openssl";
    argv.push_back(program.data());
    // The argument array wants writable char pointers, so it points into these copies, which must
    // outlive the spawn and not be resized.
    std::vector<std::string> copies = args;
    for (auto& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    // Runs after the open above, so stderr joins stdout in the log; the other way round it would
    // keep the parent's stdout.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "openssl", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself; there is no child to wait for in that case.
    if (spawned != 0) throw std::runtime_error("cannot start openssl");
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("openssl " + args.front() + " failed; see " + logFile.string());
    }
}

}  // namespace

TestCa::TestCa(const std::filesystem::path& folder) : folder_(folder), caKey_(folder / "ca.key") {
    std::filesystem::create_directories(folder);
    caCert = folder / "ca.pem";
    RunOpenssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                "-nodes", "-keyout", caKey_.string(), "-out", caCert.string(), "-days", "2",
                "-subj", "/CN=Tile Tray Test CA", "-addext",
                "basicConstraints=critical,CA:TRUE", "-addext",
                "keyUsage=critical,keyCertSign,cRLSign"},
               folder / "openssl.log");
    server = Issue("server", "IP:127.0.0.1,DNS:localhost");
}

TestCa::Issued TestCa::Issue(const std::string& name, const std::string& subjectAltName) const {
    const auto log = folder_ / "openssl.log";
    Issued issued{folder_ / (name + ".pem"), folder_ / (name + ".key")};
    const auto request = folder_ / (name + ".csr");
    const auto extensions = folder_ / (name + ".ext");
    const std::string firstHost = subjectAltName.substr(subjectAltName.find(':') + 1,
                                                        subjectAltName.find(',') - subjectAltName.find(':') - 1);
    RunOpenssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                "-keyout", issued.key.string(), "-out", request.string(), "-subj", "/CN=" + firstHost},
               log);
    {
        // The inner block closes the stream, so the extensions are on disk before openssl reads
        // them.
        std::ofstream ext(extensions);
        ext << "basicConstraints=CA:FALSE\n"
               "keyUsage=critical,digitalSignature,keyEncipherment\n"
               "extendedKeyUsage=serverAuth\n"
               "subjectAltName=" << subjectAltName << "\n";
    }
    RunOpenssl({"x509", "-req", "-in", request.string(), "-CA", caCert.string(), "-CAkey",
                caKey_.string(), "-CAcreateserial", "-out", issued.cert.string(), "-days", "2",
                "-extfile", extensions.string()},
               log);
    return issued;
}

}  // namespace testing_support
