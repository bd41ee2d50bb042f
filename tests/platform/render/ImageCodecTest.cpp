/*
 * Encodes and decodes pictures in memory, then alters their bytes to see how the decoder refuses
 * them. Decode returns either an image or an error text, and the tests check which one comes. Many
 * broken inputs are valid files cut short or given another size in their header. Where the text is
 * compared, it shows that the size check answered and not the decoder behind it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/ImageCodec.h"
#include "tests/support/JpegWriter.h"

using namespace platform::render;

TEST(ImageCodec, PngRoundTripsPixelsAndAlpha) {
    Image image(3, 2, {10, 20, 30, 255});
    // One pixel is half transparent, so dropped or premultiplied alpha would show when the bytes
    // are compared.
    image.SetPixel(2, 1, {200, 100, 50, 128});
    auto png = ImageCodec::EncodePng(image);
    ASSERT_TRUE(png);
    DecodedImage back = ImageCodec::Decode(*png);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.image.width, 3);
    EXPECT_EQ(back.image.height, 2);
    EXPECT_EQ(back.image.rgba, image.rgba);
}

TEST(ImageCodec, BodiesThatAreNotPicturesAreErrorsNotCrashes) {
    Image image(4, 4, {1, 2, 3, 255});
    std::string png = *ImageCodec::EncodePng(image);
    // After 8 signature bytes and the header chunk's length and type, a PNG holds its width in
    // bytes 16 to 19 and its height in 20 to 23, high byte first. The bytes 0 1 0 0 thus read
    // 65536.
    std::string hugeHeader = png;
    // Claim 65536 x 65536 pixels in the header chunk.
    hugeHeader[16] = 0, hugeHeader[17] = 1, hugeHeader[18] = 0, hugeHeader[19] = 0;
    hugeHeader[20] = 0, hugeHeader[21] = 1, hugeHeader[22] = 0, hugeHeader[23] = 0;
    // The largest sides a header can state: their product must not overflow the check.
    std::string widestHeader = png;
    // Both sides become 0xFFFFFFFF. Their product is just under 2^64, so multiplying it by 4 bytes
    // a pixel would wrap even in 64 bits.
    for (int i = 16; i < 24; ++i) widestHeader[i] = static_cast<char>(0xff);
    for (const std::string& body : {std::string(), std::string("<html>oops</html>"),
                                    png.substr(0, 20), png.substr(0, png.size() / 2), hugeHeader, widestHeader,
                                    std::string("gimp xcf v001") + std::string(64, '\xff')}) {
        DecodedImage decoded = ImageCodec::Decode(body);
        EXPECT_FALSE(decoded.ok()) << body.size() << " bytes";
        EXPECT_FALSE(decoded.error.empty());
    }
}

namespace {

// Walks the segments after the two-byte start marker. A segment's length counts its own two bytes
// but not the marker's two, hence the steps of 2 + length. Markers C0 to C2 are frame headers,
// which state the size, and the first one found is erased whole. The input needs one ahead of its
// scan, since scan data has no segment lengths to follow.
std::string WithoutFrameHeader(std::string jpeg) {
    for (std::size_t at = 2; at + 4 < jpeg.size();) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        const std::size_t length = (static_cast<unsigned char>(jpeg[at + 2]) << 8) | static_cast<unsigned char>(jpeg[at + 3]);
        if (marker >= 0xC0 && marker <= 0xC2) return jpeg.erase(at, 2 + length);
        at += 2 + length;
    }
    return jpeg;
}

}  // namespace

TEST(ImageCodec, AJpegDecodesAndOneStatingAHugeOrEmptySizeIsRefusedBeforeDecoding) {
    const std::string jpeg = testing_support::JpegOf(8, 4, 200, 20, 20);
    ASSERT_FALSE(jpeg.empty());
    DecodedImage decoded = ImageCodec::Decode(jpeg);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.image.width, 8);
    EXPECT_EQ(decoded.image.height, 4);
    // JPEG is lossy, so the red channel is compared with a tolerance.
    EXPECT_NEAR(decoded.image.Pixel(3, 2).r, 200, 12);

    struct Case {
        std::string body;
        const char* error;
    };
    // Texts of the header check, never the decoder's: the decoder is not reached.
    const std::vector<Case> cases = {
        {testing_support::JpegStating(jpeg, 30000, 30000), "larger than the cap"},
        {testing_support::JpegStating(jpeg, 65535, 65535), "larger than the cap"},
        {testing_support::JpegStating(jpeg, 4097, 4096), "larger than the cap"},
        {testing_support::JpegStating(jpeg, 0, 0), "states an empty size"},
        {testing_support::JpegStating(jpeg, 8, 0), "states an empty size"},
        // Its scan without a frame header before it.
        {WithoutFrameHeader(jpeg), "states no size"},
    };
    for (const Case& c : cases) {
        DecodedImage refused = ImageCodec::Decode(c.body);
        EXPECT_FALSE(refused.ok());
        EXPECT_NE(refused.error.find(c.error), std::string::npos) << refused.error;
    }
}

TEST(ImageCodec, APngStatingAnEmptySizeIsRefusedBeforeDecoding) {
    std::string png = *ImageCodec::EncodePng(Image(4, 4, {1, 2, 3, 255}));
    // Zeroes the width alone; the height stays 4, so one empty side is enough for the refusal.
    for (int i = 16; i < 20; ++i) png[i] = 0;
    DecodedImage decoded = ImageCodec::Decode(png);
    EXPECT_NE(decoded.error.find("states an empty size"), std::string::npos) << decoded.error;
}
