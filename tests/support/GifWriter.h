/*
 * Turns a plain description of a GIF into the bytes of the file, held in a string. The encoder
 * writes through a callback that appends to that string, in file order: header and palette, the
 * optional looping block, then for each frame its control block, descriptor and rows. The string
 * is complete only once the encoder has been closed.
 */
#pragma once
// Writes small GIF files with giflib's encoder, so tests make the exact files
// they need (frames, delays, transparency, disposal, looping).

#include <gif_lib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct GifTestFrame {
    int left = 0, top = 0, width = 0, height = 0;
    // Must hold at least width x height entries, as WriteGif reads that many without checking.
    std::vector<std::uint8_t> indices;  // width x height colour indices, rows top to bottom
    int delayCentiseconds = 0;
    int transparentIndex = NO_TRANSPARENT_COLOR;
    int disposal = DISPOSAL_UNSPECIFIED;
    bool interlaced = false;
};

struct GifTestFile {
    int width = 0, height = 0;
    std::vector<GifColorType> palette;  // a power of two long, at most 256
    std::vector<GifTestFrame> frames;
    // 0 loops forever; otherwise the count has to fit in 16 bits.
    int loopCount = -1;  // -1: no looping extension
};

inline std::string WriteGif(const GifTestFile& file) {
    std::string out;
    int error = 0;
    // giflib takes a plain function pointer, so the lambda captures nothing and finds the string
    // through UserData. Returning the full length reports a successful write.
    GifFileType* gif = EGifOpen(
        &out,
        [](GifFileType* g, const GifByteType* data, int length) {
            static_cast<std::string*>(g->UserData)
                ->append(reinterpret_cast<const char*>(data), length);
            return length;
        },
        &error);
    if (!gif) return {};
    // Selects GIF89a, the version that defines the extensions written below.
    EGifSetGifVersion(gif, true);
    // Gives null unless the palette's length is a power of two.
    ColorMapObject* map =
        GifMakeMapObject(static_cast<int>(file.palette.size()), file.palette.data());
    EGifPutScreenDesc(gif, file.width, file.height, 8, 0, map);
    if (file.loopCount >= 0) {
        EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
        // A sub-block id of 1, then the count with its low byte first: 300 is written as 44, 1.
        const unsigned char loops[3] = {1, static_cast<unsigned char>(file.loopCount & 0xff),
                                        static_cast<unsigned char>((file.loopCount >> 8) & 0xff)};
        EGifPutExtensionBlock(gif, 3, loops);
        EGifPutExtensionTrailer(gif);
    }
    for (const GifTestFrame& frame : file.frames) {
        // A control block applies to the image that follows it, so it is written before the
        // descriptor.
        GraphicsControlBlock gcb{frame.disposal, false, frame.delayCentiseconds,
                                 frame.transparentIndex};
        GifByteType extension[4];
        std::size_t length = EGifGCBToExtension(&gcb, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
        EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, frame.interlaced,
                         nullptr);
        // EGifPutLine wants a row it may modify, so each one is copied out of the const frame.
        std::vector<GifPixelType> row(static_cast<std::size_t>(frame.width));
        auto put = [&](int y) {
            for (int x = 0; x < frame.width; ++x)
                row[static_cast<std::size_t>(x)] =
                    frame.indices[static_cast<std::size_t>(y * frame.width + x)];
            EGifPutLine(gif, row.data(), frame.width);
        };
        if (frame.interlaced) {
            // The encoder writes rows in the order given, so interlacing is done here: 8 rows go
            // out as 0, then 4, then 2 and 6, then 1, 3, 5 and 7.
            static constexpr int kStart[4] = {0, 4, 2, 1};
            static constexpr int kStep[4] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int y = kStart[pass]; y < frame.height; y += kStep[pass]) put(y);
        } else {
            for (int y = 0; y < frame.height; ++y) put(y);
        }
    }
    // Closing writes the trailer and frees the encoder. The colour map made above is separate and
    // is freed by itself.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

// A width x height frame of one colour.
inline GifTestFrame SolidFrame(int width, int height, std::uint8_t index, int delayCentiseconds) {
    // Fields not set here keep their defaults: placed at the top left corner, no transparency, not
    // interlaced.
    GifTestFrame frame;
    frame.width = width;
    frame.height = height;
    frame.indices.assign(static_cast<std::size_t>(width * height), index);
    frame.delayCentiseconds = delayCentiseconds;
    return frame;
}

}  // namespace testing_support
