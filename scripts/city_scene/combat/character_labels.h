#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

#include <functional>
#include <optional>

namespace engine {
class WorldLabel;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

// The world label of one display: made the first time it is shown, and kept over the head of the character it
// belongs to; over anything else it stays where its object is put.
class OverheadDisplay {
public:
    // A label that does not stay within the picture goes with its character when the character leaves it.
    explicit OverheadDisplay(const char* templatePath, bool staysWithinPicture = true)
        : templatePath(templatePath), staysWithinPicture(staysWithinPicture)
    {}

    bool IsShown() const;
    void SetShown(engine::Component& display, bool isShown, const std::function<void(engine::Widget)>& fill);
    void Refresh() const;
    // Called once a frame, after the figure has moved.
    void KeepOverHead(engine::Object& object) const;

private:
    const char* templatePath;
    bool staysWithinPicture;
    Handle<engine::WorldLabel> label;
};

// A small template that floats over the head of the character it belongs to. It costs nothing until it is first shown.
class OverheadLabel : public engine::Component {
public:
    bool IsShown() const { return display.IsShown(); }

protected:
    explicit OverheadLabel(const char* templatePath, bool staysWithinPicture = true)
        : display(templatePath, staysWithinPicture)
    {}

    void SetShown(bool isShown);
    void Refresh() const { display.Refresh(); }
    virtual void Fill(engine::Widget widget) const = 0;
    void LateUpdate() override;

private:
    OverheadDisplay display;
};

// The three displays over a character stand on a world-space canvas each, which our engine draws as one world label
// filled from a template: the parts of a display (its holder, texts, images and pointer) are the values kept here,
// each shown or hidden as the part would be, and the label is added to the display's object when it is first shown.
// A world label always faces the camera that draws it, so the bubble has no canvas child to turn toward a camera.

// A bubble with a text or an icon, or the badge that ends a fight. A call does not cancel the timer of an earlier one.
class CharacterSpeechBubble : public engine::Component {
public:
    // What the bubble shows now: the text and the icon that are on show, each empty when hidden.
    struct Content {
        std::string text, icon;
        bool isIconEnlarged = false;
        std::optional<engine::Color> badgeColor;
        bool isIconBesideBadge = false;
    };

    CharacterSpeechBubble();

    // The text stays for five seconds and gives way to a smile for two; or just for the five; or until it is hidden.
    void ActivateSpeechBubble(std::string text);
    void ActivateSpeechBubbleAndHide(std::string text);

    // The same, for the stage's sets: a text in place of whatever icon the bubble showed.
    void ActivateSpeechBubbleAndHideNew(std::string text);
    void ActivateSpeechBubbleAndKeepActivated(std::string text);

    // An icon that was enlarged stays so for later icons, until a smile has been shown.
    void SetAndShowOnlyIcon(std::string iconPath, bool doesNeedToScaleIcon);
    // A word in a colour with an icon over it, or to its left, without a bubble behind it, until the bubble is hidden.
    void ShowBadge(std::string text, engine::Color color, std::string icon, bool isIconBeside = false);
    void ShowWinBadge() { ShowBadge("WIN", {0, 1, 0}, "Icons/Other/icon_success_badge"); }
    void ShowFailBadge() { ShowBadge("FAIL", {1, 0, 0}, "Icons/QuestionIcons/044-dead-1"); }
    void DeactivateSpeechBubble();

    Content Shows() const;
    bool IsShown() const { return display.IsShown(); }
    bool IsActivated() const { return _isActivated; }
    bool IsBackgroundShown() const { return isBackgroundShown; }
    bool IsPointerShown() const { return isPointerShown; }

private:
    void Start() override;
    void LateUpdate() override { display.KeepOverHead(Owner()); }
    void ShowHolder(bool isShown);
    void Apply();
    void Fill(engine::Widget widget) const;

    OverheadDisplay display;
    // The bubble's parts: the holder, the text, the background, the icon and its size, the pointer to the speaker.
    bool isHolderShown = false;
    std::string text;
    bool isTextShown = false;
    bool isBackgroundShown = true;
    std::string icon;
    bool isIconShown = false;
    bool isIconBesideBadge = false;
    float iconScale = 1;
    bool isPointerShown = true;
    std::optional<engine::Color> badgeColor;
    bool _isActivated = false;
    bool _isEmployee = false;
};

// The name and health of a character or a vehicle, hidden until someone asks, and a line of speech under that name. It
// sits over its own character only: one out of sight takes its name and health out of the picture with it, rather
// than leaving them at the edge where they name nobody to be seen.
class CharacterWorldUI : public engine::Component {
public:
    CharacterWorldUI();

    // Showing or hiding the holder ends a fade that is under way.
    void ToggleShowHolder(bool isShown);
    // The holder fades out over that time, and is then hidden.
    void FadeOutHolder(float seconds);
    float Opacity() const { return opacity; }
    void SetupName(std::string value);
    void ToggleShowName(bool isShown);

    // Shows the holder. Health runs to 100 unless a vehicle says otherwise.
    void UpdateHealthBar(double health);
    void UpdateHealthBar(double health, double maximum);
    static float GetHealthNormalized(double health);
    static float GetHealthNormalized(double health, double maximum);

    // The name shows at once; the line of speech comes under it after the delay and stays as long again.
    void ShowSpeechBubbleText(std::string text, int delay);

    bool IsShown() const { return display.IsShown(); }
    bool IsHolderShown() const { return isHolderShown; }
    bool IsNameShown() const { return isNameShown; }
    // The line of speech on show, empty when none is.
    const std::string& Speech() const { return _speechBubbleText; }

private:
    void LateUpdate() override { display.KeepOverHead(Owner()); }
    Routine Speak(std::string text, float delay);
    Routine Fade(float seconds);
    void Apply();
    void Fill(engine::Widget widget) const;

    OverheadDisplay display;
    // The holder with the name, the health's value and its bar; and the line of speech. The holder is hidden from the
    // start rather than when the display is first updated. An obvious fault mended: a company's mission shows its
    // fighters' bars as the fight begins, which can be the frame they are made in, and hiding the holder a frame later
    // would take the bars away with nobody to ask again.
    bool isHolderShown = false;
    std::string name;
    bool isNameShown = true;
    double health = 100;
    double maximum = 100;
    // The engine layer: the display draws the plate from its template each time the state changes, so the line of
    // speech is the plate's own speech text, up while it is not empty, and there is no bubble child (_speechBubbleObj)
    // to find as the component is made or to show and hide.
    std::string _speechBubbleText;
    // The level's label, which no operation writes, so the plate draws none.
    std::string levelValueTxt;
    engine::Task fading;
    float opacity = 1;
};

// A bar over someone busy with a thing for a few seconds, such as a soldier at a lock. It fills once and goes when
// full.
class CharacterProgressBar : public OverheadLabel {
public:
    CharacterProgressBar();

    void StartFilling(float seconds);
    float Value() const { return value; }

private:
    void Update() override;
    void Fill(engine::Widget widget) const override;

    float value = 0;
    float seconds = 0;
    bool isFilling = false;
};

// The plain name over a member of the household.
class CharacterNameDisplayer : public engine::Component {
public:
    CharacterNameDisplayer();

    void SetupName(std::string value);

private:
    void LateUpdate() override { display.KeepOverHead(Owner()); }

    OverheadDisplay display;
    std::string name;
};

} // namespace TOVRENNA_FILES::Scripts
