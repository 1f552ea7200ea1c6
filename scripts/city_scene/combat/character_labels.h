#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace engine {
class WorldLabel;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

// A small template that floats over the head of the character it belongs to; over anything else it stays where its
// object is put. It costs nothing until it is first shown.
class OverheadLabel : public engine::Component {
public:
    bool IsShown() const;

protected:
    // A label that does not stay within the picture goes with its character when the character leaves it.
    explicit OverheadLabel(const char* templatePath, bool staysWithinPicture = true)
        : templatePath(templatePath), staysWithinPicture(staysWithinPicture)
    {}

    void SetShown(bool isShown);
    void Refresh() const;
    virtual void Fill(engine::Widget widget) const = 0;
    // Keeps the shown label over its character's head.
    void LateUpdate() override;

private:
    const char* templatePath;
    bool staysWithinPicture;
    Handle<engine::WorldLabel> label;
};

// A bubble with a text or an icon, or the badge that ends a fight. A call does not cancel the timer of an earlier one.
class CharacterSpeechBubble : public OverheadLabel {
public:
    struct Content {
        std::string speaker, text, icon;
        bool isIconEnlarged = false;
        std::optional<engine::Color> badgeColor;
    };

    CharacterSpeechBubble();

    // The text stays for five seconds and gives way to a smile for two; or just for the five; or until it is hidden.
    void ActivateSpeechBubble(std::string text);
    void ActivateSpeechBubbleAndHide(std::string text);

    // The same, for the stage's sets: a text in place of whatever icon the bubble showed.
    void ActivateSpeechBubbleAndHideNew(std::string text);
    void ActivateSpeechBubbleAndKeepActivated(std::string text, std::string speaker = "");

    // An icon that was enlarged stays so for later icons, until a smile has been shown.
    void SetAndShowOnlyIcon(std::string iconPath, bool doesNeedToScaleIcon);
    void ShowWinBadge() { ShowBadge("WIN", {0, 1, 0}, "Icons/Other/icon_success_badge"); }
    void ShowFailBadge() { ShowBadge("FAIL", {1, 0, 0}, "Icons/QuestionIcons/044-dead-1"); }
    void DeactivateSpeechBubble();

    const Content& Shows() const { return content; }

private:
    void ShowBadge(std::string text, engine::Color color, std::string icon);
    void Show(Content value);
    void Fill(engine::Widget widget) const override;

    Content content;
    bool isIconEnlarged = false;
};

// The name and health of a character or a vehicle, hidden until someone asks, and a line of speech under that name. It
// sits over its own character only: one out of sight takes its name and health out of the picture with it, rather
// than leaving them at the edge where they name nobody to be seen.
class CharacterWorldUI : public OverheadLabel {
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
    static float GetHealthNormalized(double health, double maximum = 100);

    // The text comes after the delay, in place of the holder, and stays as long again.
    void ShowSpeechBubbleText(std::string text, int delay);

private:
    Routine Speak(std::string text, float delay);
    Routine Fade(float seconds);
    void Fill(engine::Widget widget) const override;

    std::string name;
    bool isNameShown = true;
    engine::Task fading;
    float opacity = 1;
    double health = 100;
    double maximum = 100;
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
class CharacterNameDisplayer : public OverheadLabel {
public:
    CharacterNameDisplayer();

    void SetupName(std::string value);

private:
    void Fill(engine::Widget widget) const override;

    std::string name;
};

} // namespace TOVRENNA_FILES::Scripts
