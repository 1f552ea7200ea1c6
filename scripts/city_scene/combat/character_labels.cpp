#include "scripts/city_scene/combat/character_labels.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/figure/figure.h"
#include "engine/render/world_label.h"
#include "scripts/city_scene/characters/scene_character.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

using engine::Widget;

namespace {

constexpr float SpeechSeconds = 5;
constexpr float SmileSeconds = 2;

} // namespace

bool OverheadDisplay::IsShown() const
{
    return label && label->IsEnabled();
}

void OverheadDisplay::SetShown(engine::Component& display, bool isShown, const std::function<void(Widget)>& fill)
{
    if (isShown && !label) {
        label = display.Owner().Add<engine::WorldLabel>(templatePath, fill);
        label->keepsWithinPicture = staysWithinPicture;
    }
    if (label)
        label->SetEnabled(isShown);
    Refresh();
}

void OverheadDisplay::Refresh() const
{
    if (label)
        label->Refresh();
}

void OverheadDisplay::KeepOverHead(engine::Object& object) const
{
    const auto* character = IsShown() ? object.GetInParents<SceneCharacter>() : nullptr;
    if (!character || !character->Customization)
        return;
    engine::Figure& figure = *character->Customization;
    object.SetPosition(figure.HeadCenter() + engine::Axis::Up * figure.HeadHeight() * 0.75f);
}

void OverheadLabel::SetShown(bool isShown)
{
    display.SetShown(*this, isShown, [this](Widget widget) { Fill(widget); });
}

void OverheadLabel::LateUpdate()
{
    display.KeepOverHead(Owner());
}

CharacterSpeechBubble::CharacterSpeechBubble() : display("Prefabs/UI/UIOther/SpeechBubble") {}

void CharacterSpeechBubble::Start()
{
    isBackgroundShown = true;
    Apply();
}

void CharacterSpeechBubble::ActivateSpeechBubble(std::string value)
{
    ActivateSpeechBubbleAndKeepActivated(std::move(value));
    After(SpeechSeconds, [this] {
        isTextShown = false;
        iconScale = 1;
        isIconShown = true;
        icon = "Icons/QuestionIcons/001-happy-18";
        Apply();
        After(SmileSeconds, [this] { DeactivateSpeechBubble(); });
    });
}

void CharacterSpeechBubble::ActivateSpeechBubbleAndHide(std::string value)
{
    isBackgroundShown = true;
    isIconShown = false;
    isTextShown = true;
    text = std::move(value);
    _isActivated = true;
    isPointerShown = true;
    ShowHolder(true);
    After(SpeechSeconds, [this] { DeactivateSpeechBubble(); });
}

// The text's own group comes up and the icon's goes: the bubble has one of each, so that is the text shown and the
// icon hidden, as the short show does anyway.
void CharacterSpeechBubble::ActivateSpeechBubbleAndHideNew(std::string value)
{
    isIconShown = false;
    ActivateSpeechBubbleAndHide(std::move(value));
}

void CharacterSpeechBubble::ActivateSpeechBubbleAndKeepActivated(std::string value)
{
    isTextShown = true;
    text = std::move(value);
    _isActivated = true;
    ShowHolder(true);
}

void CharacterSpeechBubble::SetAndShowOnlyIcon(std::string iconPath, bool doesNeedToScaleIcon)
{
    if (doesNeedToScaleIcon)
        iconScale = 2;
    isPointerShown = false;
    isBackgroundShown = false;
    isTextShown = false;
    isIconShown = true;
    icon = std::move(iconPath);
    ShowHolder(true);
}

// The badge that ends a fight stays until the bubble is hidden, so the timers of earlier texts are stopped here: an
// obvious fault mended, as a line still on show when the fight ended would otherwise take the badge away with it.
void CharacterSpeechBubble::ShowBadge(std::string value, engine::Color color, std::string badgeIcon, bool isIconBeside)
{
    StopAllRoutines();
    badgeColor = color;
    isIconBesideBadge = isIconBeside;
    isTextShown = true;
    text = std::move(value);
    isIconShown = true;
    icon = std::move(badgeIcon);
    ShowHolder(true);
}

void CharacterSpeechBubble::DeactivateSpeechBubble()
{
    text.clear();
    _isActivated = false;
    isIconShown = false;
    badgeColor.reset();
    ShowHolder(false);
}

CharacterSpeechBubble::Content CharacterSpeechBubble::Shows() const
{
    return {.text = isTextShown ? text : "",
            .icon = isIconShown ? icon : "",
            .isIconEnlarged = iconScale > 1,
            .badgeColor = badgeColor,
            .isIconBesideBadge = badgeColor && isIconBesideBadge};
}

void CharacterSpeechBubble::ShowHolder(bool isShown)
{
    isHolderShown = isShown;
    display.SetShown(*this, isShown, [this](Widget widget) { Fill(widget); });
}

void CharacterSpeechBubble::Apply()
{
    display.Refresh();
}

void CharacterSpeechBubble::Fill(Widget widget) const
{
    const Content shown = Shows();
    widget.SetText(shown.text).SetImage(shown.icon).Set("enlarged", shown.isIconEnlarged);
    // The icon is the bubble's own, drawn on the background and with the pointer whenever those are on, as the smile
    // that follows a text is; an icon shown alone has turned both off.
    widget.Set("background", isBackgroundShown).Set("pointer", isPointerShown).Set("iconInBubble", true);
    widget.Set("badge", badgeColor.has_value()).Set("iconBeside", shown.isIconBesideBadge);
    if (badgeColor)
        widget.SetColor(*badgeColor);
}

CharacterWorldUI::CharacterWorldUI() : display("Prefabs/UI/UIOther/NamePlate", false) {}

void CharacterWorldUI::SetupName(std::string value)
{
    name = std::move(value);
    display.Refresh();
}

void CharacterWorldUI::ToggleShowName(bool isShown)
{
    isNameShown = isShown;
    display.Refresh();
}

void CharacterWorldUI::ToggleShowHolder(bool isShown)
{
    fading.Stop();
    opacity = 1;
    isHolderShown = isShown;
    Apply();
}

void CharacterWorldUI::FadeOutHolder(float seconds)
{
    fading.Stop();
    fading = StartRoutine(Fade(seconds));
}

Routine CharacterWorldUI::Fade(float seconds)
{
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Clock::DeltaTime()) {
        opacity = 1 - elapsed / seconds;
        display.Refresh();
        co_await engine::NextFrame();
    }
    opacity = 1;
    isHolderShown = false;
    Apply();
}

void CharacterWorldUI::UpdateHealthBar(double newHealth)
{
    health = newHealth;
    maximum = 100;
    ToggleShowHolder(true);
}

void CharacterWorldUI::UpdateHealthBar(double newHealth, double newMaximum)
{
    health = newHealth;
    maximum = newMaximum;
    ToggleShowHolder(true);
    engine::Log(fmt::format("health normalized: {}", GetHealthNormalized(newHealth, newMaximum)));
    engine::Log(fmt::format("totalHealth: {}, maxHealth: {}", newHealth, newMaximum));
}

float CharacterWorldUI::GetHealthNormalized(double value)
{
    return static_cast<float>(value / 100);
}

// A vehicle of no condition at all is empty. An obvious fault mended: the share of nought would fill the bar with a
// number that is none.
float CharacterWorldUI::GetHealthNormalized(double value, double most)
{
    return most > 0 ? static_cast<float>(value / most) : 0;
}

void CharacterWorldUI::ShowSpeechBubbleText(std::string line, int delay)
{
    ToggleShowName(true);
    StartRoutine(Speak(std::move(line), static_cast<float>(delay)));
}

// The line of speech is the display's own, under the name, which stays; the health stays as it was.
Routine CharacterWorldUI::Speak(std::string line, float delay)
{
    engine::Log(fmt::format("delay: {}", delay));
    co_await engine::Seconds(delay);
    _speechBubbleText = std::move(line);
    Apply();
    co_await engine::Seconds(delay);
    _speechBubbleText.clear();
    Apply();
}

// The plate is up while its holder is shown or a line of speech is on it.
void CharacterWorldUI::Apply()
{
    display.SetShown(*this, isHolderShown || !_speechBubbleText.empty(), [this](Widget widget) { Fill(widget); });
}

void CharacterWorldUI::Fill(Widget widget) const
{
    widget.SetText(isNameShown ? name : "").SetOpacity(opacity);
    widget.SetValue(GetHealthNormalized(health, maximum));
    widget.Set("health", isHolderShown ? std::to_string(engine::ToInt(health)) : std::string());
    widget.Set("speech", _speechBubbleText);
}

CharacterProgressBar::CharacterProgressBar() : OverheadLabel("Prefabs/UI/UIOther/InteractionProgressBar") {}

void CharacterProgressBar::StartFilling(float fillSeconds)
{
    value = 0;
    seconds = fillSeconds;
    isFilling = true;
    SetShown(true);
}

void CharacterProgressBar::Update()
{
    if (!isFilling)
        return;
    value = seconds > 0 ? std::min(value + engine::Clock::DeltaTime() / seconds, 1.f) : 1;
    Refresh();
    if (value < 1)
        return;
    isFilling = false;
    SetShown(false);
}

void CharacterProgressBar::Fill(Widget widget) const
{
    widget.SetValue(value).SetImage("");
}

CharacterNameDisplayer::CharacterNameDisplayer() : display("Prefabs/UI/UIOther/NamePlate") {}

// The household's plate holds the name alone, where the template's dialogue text would take it. The engine layer: the
// plate is a world label drawn from its template, which always has that text, so there is no "Text Dialogue" child to
// look for and none can be missing.
void CharacterNameDisplayer::SetupName(std::string value)
{
    name = std::move(value);
    display.SetShown(*this, true, [this](Widget widget) { widget.SetText(name); });
}

} // namespace TOVRENNA_FILES::Scripts
