#pragma once
// The image component a WebImage shows its pictures in: the picture and the size
// the image is laid out at. On a user-interface object the size is its
// rectangle's. The renderers draw sprites by name only, so drawing a picture made
// at run time is still to come.

#include <memory>

#include "platform/core/Component.h"
#include "platform/scene/Vector2.h"
#include "standalone/webimage/Picture.h"

namespace standalone {

class PictureImage : public platform::Component {
  public:
    const std::shared_ptr<Picture>& picture() const { return picture_; }
    void SetPicture(std::shared_ptr<Picture> picture) { picture_ = std::move(picture); }

    platform::Vector2 size() const;
    void SetSize(platform::Vector2 size);
    // As big as the picture's pixels; nothing without a picture.
    void SetNativeSize() {
        if (picture_) SetSize(picture_->size());
    }

  private:
    std::shared_ptr<Picture> picture_;
    platform::Vector2 size_{100, 100};
};

}  // namespace standalone
