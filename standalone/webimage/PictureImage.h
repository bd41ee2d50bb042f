#pragma once
// The image component a WebImage shows its pictures in: the picture and the size
// the image is laid out at. Drawing it belongs to the user interface's renderer.

#include <memory>

#include "platform/core/Component.h"
#include "platform/scene/Vector2.h"
#include "standalone/webimage/Picture.h"

namespace standalone {

class PictureImage : public platform::Component {
public:
    const std::shared_ptr<Picture>& picture() const { return picture_; }
    void SetPicture(std::shared_ptr<Picture> picture) { picture_ = std::move(picture); }

    platform::Vector2 size() const { return size_; }
    void SetSize(platform::Vector2 size) { size_ = size; }
    // As big as the picture's pixels; nothing without a picture.
    void SetNativeSize() {
        if (picture_) size_ = picture_->size();
    }

private:
    std::shared_ptr<Picture> picture_;
    platform::Vector2 size_{100, 100};
};

}  // namespace standalone
