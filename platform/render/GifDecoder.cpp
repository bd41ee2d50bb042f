/*
 * Turns GIF bytes held in memory into full-screen frames and passes them one at a time to a
 * callback. Decode feeds giflib through a small reader and walks the records in file order. One
 * canvas carries the picture from frame to frame: a frame is drawn on it, a copy goes to the sink,
 * then disposal prepares the canvas for the next. Delay, disposal and transparency come from an
 * extension record and are held until the next image record uses them. Frames already handed over
 * stay with the sink if a later record fails.
 */
#include "platform/render/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::render {
namespace {

struct MemoryReader {
    std::string_view bytes;
    std::size_t at = 0;
};

// giflib's read callback. It copies what is left when less than length remains, so with 10 bytes
// left a request for 256 returns 10, and giflib sees the short count as the end of the data. Since
// n is capped at the remainder, at never passes the size and the subtraction cannot wrap.
int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)),
                                          reader->bytes.size() - reader->at);
    std::memcpy(buffer, reader->bytes.data() + reader->at, n);
    reader->at += n;
    return static_cast<int>(n);
}

std::string ErrorText(int code) {
    const char* text = GifErrorString(code);
    return text ? text : "unknown GIF error " + std::to_string(code);
}

// Clips the rectangle to the canvas first: on a canvas 100 wide, left 90 with width 20 clears
// columns 90 to 99.
void ClearRect(Image& canvas, int left, int top, int width, int height) {
    for (int y = std::max(0, top); y < std::min(canvas.height, top + height); ++y)
        for (int x = std::max(0, left); x < std::min(canvas.width, left + width); ++x)
            canvas.SetPixel(x, y, Color::Transparent());
}

}  // namespace

bool GifDecoder::HasGifSignature(std::string_view bytes) {
    return bytes.size() >= 6 && (bytes.substr(0, 6) == "GIF87a" || bytes.substr(0, 6) == "GIF89a");
}

GifDecoder::Result GifDecoder::Decode(std::string_view bytes, const FrameSink& sink) {
    Result result;
    if (!HasGifSignature(bytes)) {
        result.error = "not a GIF file";
        return result;
    }
    MemoryReader reader{bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, &ReadFromMemory, &error);
    if (!gif) {
        result.error = "the GIF does not open: " + ErrorText(error);
        return result;
    }
    // Closes the decoder on each return below, including those from inside the record loop.
    struct Closer {
        GifFileType* gif;
        ~Closer() {
            int ignored = 0;
            DGifCloseFile(gif, &ignored);
        }
    } closer{gif};

    // Widened before multiplying, because two 16-bit sides can give 65535 * 65535, which overflows
    // a 32-bit int.
    const long long canvasPixels = static_cast<long long>(gif->SWidth) * gif->SHeight;
    if (gif->SWidth <= 0 || gif->SHeight <= 0) {
        result.error = "the GIF has an empty screen";
        return result;
    }
    if (canvasPixels > kMaxCanvasPixels) {
        result.error = "the GIF screen is larger than the cap";
        return result;
    }
    result.info.width = gif->SWidth;
    result.info.height = gif->SHeight;

    // Records are read one by one (not slurped) so that every frame's size is checked
    // before anything is allocated for it.
    Image canvas(gif->SWidth, gif->SHeight);
    std::vector<GifPixelType> line;
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    // Reads gif->Error while the decoder is still open; the closer runs after the returned result
    // has been built.
    auto fail = [&](const std::string& what) {
        result.error = what + ": " + ErrorText(gif->Error);
        return result;
    };
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) != GIF_OK) return fail("the GIF does not decode");
        if (type == TERMINATE_RECORD_TYPE) break;
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) != GIF_OK)
                return fail("a GIF extension does not decode");
            bool looping = false;
            if (block && code == GRAPHICS_EXT_FUNC_CODE) {
                // giflib puts the length of a sub-block in block[0], so the data starts one byte
                // later.
                DGifExtensionToGCB(block[0], block + 1, &control);
            } else if (block && code == APPLICATION_EXT_FUNC_CODE && block[0] == 11 &&
                       (std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0 ||
                        std::memcmp(block + 1, "ANIMEXTS1.0", 11) == 0)) {
                looping = true;
            }
            // The remaining sub-blocks have to be read through to the null block that ends the
            // extension, even when their content is of no use here, or the next record would start
            // in the wrong place.
            while (block) {
                if (DGifGetExtensionNext(gif, &block) != GIF_OK)
                    return fail("a GIF extension does not decode");
                // The loop count is little-endian: bytes 5 and 1 give 5 + 256 = 261. Only the
                // sub-block right after the application name is looked at, and the first count
                // found in the file wins.
                if (looping && block && block[0] >= 3 && block[1] == 1 && result.info.loopCount < 0)
                    result.info.loopCount = block[2] | (block[3] << 8);
                looping = false;
            }
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) continue;

        if (DGifGetImageDesc(gif) != GIF_OK) return fail("a GIF frame does not decode");
        const GifImageDesc desc = gif->Image;
        const int index = result.info.frameCount;
        if (desc.Width <= 0 || desc.Height <= 0 ||
            static_cast<long long>(desc.Width) * desc.Height > kMaxCanvasPixels) {
            result.error = "GIF frame " + std::to_string(index) + " is larger than the cap";
            return result;
        }
        if (index >= kMaxFrames) {
            result.error = "the GIF has more than " + std::to_string(kMaxFrames) + " frames";
            return result;
        }
        // Each frame costs a whole canvas however small its own rectangle is, so the canvas size
        // is what is counted. At 640 x 480 that is 307200 pixels a frame, and the 110th frame is
        // refused.
        if (canvasPixels * (index + 1) > kMaxTotalPixels) {
            result.error = "the GIF's frames are larger than the cap";
            return result;
        }
        // A frame's own colour table takes precedence over the one shared by the file.
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (!map || !map->Colors || map->ColorCount <= 0) {
            result.error = "GIF frame " + std::to_string(index) + " has no colour table";
            return result;
        }

        Image previous;
        // Saved before drawing, since this disposal mode must bring back the canvas as it was
        // without the frame. The copy is skipped for the other modes.
        if (control.DisposalMode == DISPOSE_PREVIOUS) previous = canvas;
        line.resize(static_cast<std::size_t>(desc.Width));
        // Draws the row held in line at row y of the frame. Parts outside the canvas are dropped,
        // and transparent pixels leave what earlier frames put there. With no transparent colour
        // set, the value is -1, which matches no index.
        auto drawRow = [&](int y) {
            const int cy = desc.Top + y;
            if (cy < 0 || cy >= canvas.height) return;
            for (int x = 0; x < desc.Width; ++x) {
                const int cx = desc.Left + x;
                const int colour = line[static_cast<std::size_t>(x)];
                if (cx < 0 || cx >= canvas.width || colour == control.TransparentColor) continue;
                // An index past the end of the table must not be used to read it, so such a pixel
                // becomes black.
                if (colour >= map->ColorCount) {
                    canvas.SetPixel(cx, cy, Color::Black());
                    continue;
                }
                const GifColorType& c = map->Colors[colour];
                canvas.SetPixel(cx, cy, {c.Red, c.Green, c.Blue, 255});
            }
        };
        // Interlaced rows arrive in four passes. For a height of 10 the order is 0, 8, then 4,
        // then 2, 6, then 1, 3, 5, 7, 9. Rows must be read in this order because giflib returns
        // them as stored.
        if (desc.Interlace) {
            static constexpr int kStart[4] = {0, 4, 2, 1};
            static constexpr int kStep[4] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int y = kStart[pass]; y < desc.Height; y += kStep[pass]) {
                    if (DGifGetLine(gif, line.data(), desc.Width) != GIF_OK)
                        return fail("GIF frame " + std::to_string(index) + " does not decode");
                    drawRow(y);
                }
        } else {
            for (int y = 0; y < desc.Height; ++y) {
                if (DGifGetLine(gif, line.data(), desc.Width) != GIF_OK)
                    return fail("GIF frame " + std::to_string(index) + " does not decode");
                drawRow(y);
            }
        }
        ++result.info.frameCount;
        // The sink gets its own copy of the canvas, so later drawing and disposal cannot change
        // it. Delays are in hundredths of a second: 10 becomes 0.1. A refused frame is still
        // counted in frameCount.
        if (!sink(GifFrame{std::make_shared<Image>(canvas), control.DelayTime / 100.0f})) {
            result.cancelled = true;
            return result;
        }
        // Disposal waits until the frame has been handed over, as it describes what the next frame
        // is drawn on.
        if (control.DisposalMode == DISPOSE_BACKGROUND)
            ClearRect(canvas, desc.Left, desc.Top, desc.Width, desc.Height);
        else if (control.DisposalMode == DISPOSE_PREVIOUS)
            canvas = std::move(previous);
        // A control block applies to one frame only; without this reset a frame that has none
        // would inherit the last delay and transparency.
        control = {DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    }
    if (result.info.frameCount == 0) result.error = "the GIF has no frames";
    return result;
}

}  // namespace platform::render
