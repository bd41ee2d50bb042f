#pragma once
// The tile kinds of the board: a random kind, 29 plain kinds, and the cash and chest tiles.

#include <string>

namespace framework {

enum class PieceType : int {
    Piece_Random = 0,
    Piece_1 = 1,
    // Piece_2 ... Piece_29 are the values 2 to 29.
    Piece_29 = 29,
    Piece_Cash = 30,
    Piece_Chest = 31,
};

inline constexpr int kPlainPieceKinds = 29;

// The member name ("Piece_Random", "Piece_7", "Piece_Cash"); a value without a member
// gives its number, as enum names do.
std::string PieceTypeName(int type);

}  // namespace framework
