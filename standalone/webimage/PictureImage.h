#pragma once
// The image component a WebImage shows its pictures in: the picture and the size
// the image is laid out at. On a user-interface object the size is its
// rectangle's, and the picture is drawn over that rectangle, tinted by the colour,
// with the user interface (through the mesh modifiers on the object, when there are
// any); without a picture nothing is drawn.

#include <memory>

#include "platform/scene/Vector2.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicMesh.h"
#include "standalone/webimage/Picture.h"

namespace standalone {

class PictureImage : public platform::ui::Graphic {
  public:
    const std::shared_ptr<Picture>& picture() const { return picture_; }
    void SetPicture(std::shared_ptr<Picture> picture) { picture_ = std::move(picture); }

    platform::Vector2 size() const;
    void SetSize(platform::Vector2 size);
    // As big as the picture's pixels; nothing without a picture.
    void SetNativeSize() {
        if (picture_) SetSize(picture_->size());
    }

    void Draw(platform::ui::UiPainter& painter) const override;

  private:
    std::shared_ptr<Picture> picture_;
    platform::Vector2 size_{100, 100};
    // The geometry drawn when mesh modifiers are on the object.
    platform::ui::GraphicMesh mesh_;
};

}  // namespace standalone
