#pragma once

#include <string>

#include "data/Constants.h"
#include "engine/core/Object.h"
#include "toolkit/views/KELButtonView.h"
#include "toolkit/views/KELView.h"

class VQFriendData;

/// The kinds of message window: each draws its own window picture and lays out its text and buttons its own way.
enum VQGameWindowType {
    /// The list window: one button in the middle.
    VQGameWindowTypeList = 0,
    /// The event window: one or two buttons along the bottom.
    VQGameWindowTypeEvent = 1,
    VQGameWindowTypeKyuyo = 2,
    VQGameWindowTypeKyuyoChild = 3,
    /// The LOVE event window, laid out as the event window.
    VQGameWindowTypeLoveEvent = 4,
    /// No window picture at all.
    VQGameWindowTypeBare = 5,
    VQGameWindowTypeJobMap = 6,
    /// A question with the answer buttons A and B.
    VQGameWindowTypeQuestion = 7,
    /// The text window of notices and errors.
    VQGameWindowTypeText = 8,
    /// The text window with a spinning icon, while something is waited for.
    VQGameWindowTypeWaiting = 9,
    /// The point roulette's window: no text, no buttons.
    VQGameWindowTypeRoulette = 10,
};

/// The message window on which nearly every screen speaks to the player: a window picture by type, a text,
/// pictures and buttons, laid out by the type. It has no behaviour of its own: each tap goes to the listener that
/// the screen gave, and the screen tells the parts apart by their tags.
///
/// The window's body is a button: a screen that shows several windows in turn knows a tap on one by the tag
/// kBodyTag and tells them apart by the identifier text that the body keeps as its user object.
class VQGameWindow : public KelKit::KELView {
public:
    enum Tag {
        kContentViewTag = 1000000,
        kButtonViewTag = 1000001,
        kBodyTag = 1000003,
        kImageTag = 1000004,
        kContentTag = 1000007,
        kPosterTag = 1000010,
        kPostMarkTag = 1000011,
        kPostMarkButtonTag = 1000012,
        kPosterTextTag = 1000016,
        kLoadingTag = 1000018,
    };
    enum ZOrder {
        kFirstButtonZ = 1000008,
        kSecondButtonZ = 1000009,
        kLeftTopZ = 1000013,
        kRightTopZ = 1000014,
        kCenterBottomZ = 1000015,
        kRatioZ = 1000017,
    };

    /// The backdrop is a full-screen picture behind the window that keeps taps from what lies below; none when
    /// empty.
    static VQGameWindow* create(VQGameWindowType type, KelKit::KELButtonViewDelegate* listener,
                                const std::string& identifier, const std::string& blockImage);
    using KelKit::KELView::init;
    bool init(VQGameWindowType type, KelKit::KELButtonViewDelegate* listener, const std::string& identifier,
              const std::string& blockImage);

    VQGameWindowType getType() const { return m_type; }
    /// Later placements follow the new type; the window picture stays.
    void setType(VQGameWindowType type) { m_type = type; }
    /// An empty name puts back the LOVE event picture on a LOVE event window, and does nothing on others.
    void setBackgroundImage(const std::string& name);

    /// The zero point asks for the type's own place.
    void addContent(const std::string& text, Point point);
    void addContentCenterTop(const std::string& text, Point point);
    /// Changes the text, or adds one in its own place.
    void setContentText(const std::string& text);
    void addImage(const std::string& name, Point point, float scale);
    void addSpriteFrame(const std::string& name, Point point, float scale);

    /// The bottom row; an empty picture is no button.
    void addButton(KelKit::KELButtonViewDelegate* listener, const std::string& image1, int tag1,
                   const std::string& image2, int tag2);
    void addButtonCenterBottom(KelKit::KELButtonViewDelegate* listener, const std::string& image, int tag);
    void addButtonLeftTop(KelKit::KELButtonViewDelegate* listener, const std::string& image, int tag);
    void addButtonRightTop(KelKit::KELButtonViewDelegate* listener, const std::string& image, int tag);
    /// Lower-left corner at the point.
    void addButtonFree(KelKit::KELButtonViewDelegate* listener, const std::string& image, int tag, Point point);
    /// Puts a backdrop of the picture in place of the one with the tag.
    void addButtonBlock(KelKit::KELButtonViewDelegate* listener, const std::string& image, int tag);

    /// The large number of the point roulette.
    void addRatioLabel(int number);
    /// The card of an event idea that another player sent in: its mark, and the date and name of the sender.
    void addPoster(KelKit::KELButtonViewDelegate* listener, VQFriendData* poster);

    void addTitle(const std::string& /*text*/) {}
    void addSubTitle(const std::string& /*text*/) {}

    KelKit::KELView* getContentView() const;
    KelKit::KELView* getButtonView() const;
    /// A button that was added with the tag, to enable or disable it.
    KelKit::KELButtonView* getButton(int tag) const;
    KelKit::KELButtonView* getBody() const;

private:
    bool hasImages() const;
    bool isTopLeftText() const;
    void addImageSprite(engine::Node* sprite, Point point, float scale);
    void addToButtons(KelKit::KELButtonView* button, int z, int tag);

    VQGameWindowType m_type = VQGameWindowTypeList;
};

/// One picture of a window: its file, its place and its scale.
class VQGameWindowImageData : public engine::Object {
public:
    static VQGameWindowImageData* create(const std::string& name, Point point, float scale);

    const std::string& getImageName() const { return m_imageName; }
    void setImageName(std::string name) { m_imageName = std::move(name); }
    Point getPoint() const { return m_point; }
    void setPoint(Point point) { m_point = point; }
    float getScale() const { return m_scale; }
    void setScale(float scale) { m_scale = scale; }

private:
    std::string m_imageName;
    Point m_point{0, 0};
    float m_scale = 1;
};
