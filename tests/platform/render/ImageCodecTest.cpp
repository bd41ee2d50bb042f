#include <gtest/gtest.h>

#include "platform/render/ImageCodec.h"

using namespace platform::render;

TEST(ImageCodec, PngRoundTripsPixelsAndAlpha) {
    Image image(3, 2, {10, 20, 30, 255});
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
    std::string hugeHeader = png;
    // Claim 65536 x 65536 pixels in the header chunk.
    hugeHeader[16] = 0, hugeHeader[17] = 1, hugeHeader[18] = 0, hugeHeader[19] = 0;
    hugeHeader[20] = 0, hugeHeader[21] = 1, hugeHeader[22] = 0, hugeHeader[23] = 0;
    // The largest sides a header can state: their product must not overflow the check.
    std::string widestHeader = png;
    for (int i = 16; i < 24; ++i) widestHeader[i] = static_cast<char>(0xff);
    for (const std::string& body : {std::string(), std::string("<html>oops</html>"),
                                    png.substr(0, 20), png.substr(0, png.size() / 2), hugeHeader, widestHeader,
                                    std::string("gimp xcf v001") + std::string(64, '\xff')}) {
        DecodedImage decoded = ImageCodec::Decode(body);
        EXPECT_FALSE(decoded.ok()) << body.size() << " bytes";
        EXPECT_FALSE(decoded.error.empty());
    }
}
