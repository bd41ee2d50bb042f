/*
 * Names a kind number by testing the three special kinds first, then the plain range.
 */
#include "framework/level/PieceType.h"

namespace framework {

std::string PieceTypeName(int type) {
    if (type == static_cast<int>(PieceType::Piece_Random)) return "Piece_Random";
    if (type == static_cast<int>(PieceType::Piece_Cash)) return "Piece_Cash";
    if (type == static_cast<int>(PieceType::Piece_Chest)) return "Piece_Chest";
    if (type >= 1 && type <= kPlainPieceKinds) return "Piece_" + std::to_string(type);
    // Numbers outside the enum end here: 32 gives "32".
    return std::to_string(type);
}

}  // namespace framework
