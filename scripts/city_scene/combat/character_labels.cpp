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

bool OverheadLabel::IsShown() const
{
    return label && label->IsEnabled();
}

void OverheadLabel::SetShown(bool isShown)
{
    if (isShown && !label) {
        label = Owner().Add<engine::WorldLabel>(templatePath, [this](Widget widget) { Fill(widget); });
        label->keepsWithinPicture = staysWithinPicture;
    }
    if (label)
        label->SetEnabled(isShown);
    Refresh();
}

void OverheadLabel::Refresh() const
{
    if (label)
        label->Refresh();
}

void OverheadLabel::LateUpdate()
{
    const auto* character = IsShown() ? Owner().GetInParents<SceneCharacter>() : nullptr;
    if (!character || !character->Customization)
        return;
    engine::Figure& figure = *character->Customization;
    Owner().SetPosition(figure.HeadCenter() + engine::Axis::Up * figure.HeadHeight() * 0.75f);
}

CharacterSpeechBubble::CharacterSpeechBubble() : OverheadLabel("Prefabs/UI/UIOther/SpeechBubble") {}

void CharacterSpeechBubble::ActivateSpeechBubble(std::string text)
{
    ActivateSpeechBubbleAndKeepActivated(std::move(text));
    After(SpeechSeconds, [this] {
        isIconEnlarged = false;
        if (IsShown())
            SetAndShowOnlyIcon("Icons/QuestionIcons/001-happy-18", false);
    });
    After(SpeechSeconds + SmileSeconds, [this] { DeactivateSpeechBubble(); });
}

void CharacterSpeechBubble::ActivateSpeechBubbleAndHide(std::string text)
{
    ActivateSpeechBubbleAndKeepActivated(std::move(text));
    After(SpeechSeconds, [this] { DeactivateSpeechBubble(); });
}

void CharacterSpeechBubble::ActivateSpeechBubbleAndHideNew(std::string text)
{
    ActivateSpeechBubbleAndHide(std::move(text));
}

void CharacterSpeechBubble::ActivateSpeechBubbleAndKeepActivated(std::string text, std::string speaker)
{
    Show({.speaker = std::move(speaker), .text = std::move(text)});
}

void CharacterSpeechBubble::SetAndShowOnlyIcon(std::string iconPath, bool doesNeedToScaleIcon)
{
    isIconEnlarged |= doesNeedToScaleIcon;
    Show({.icon = std::move(iconPath), .isIconEnlarged = isIconEnlarged});
}

void CharacterSpeechBubble::ShowBadge(std::string text, engine::Color color, std::string icon)
{
    StopAllRoutines();
    Show({.text = std::move(text), .icon = std::move(icon), .badgeColor = color});
}

void CharacterSpeechBubble::DeactivateSpeechBubble()
{
    content = {};
    SetShown(false);
}

void CharacterSpeechBubble::Show(Content value)
{
    content = std::move(value);
    SetShown(true);
}

void CharacterSpeechBubble::Fill(Widget widget) const
{
    widget.SetText(content.text).SetImage(content.icon).Set("speaker", content.speaker);
    widget.Set("enlarged", content.isIconEnlarged).Set("badge", content.badgeColor.has_value());
    if (content.badgeColor)
        widget.SetColor(*content.badgeColor);
}

CharacterWorldUI::CharacterWorldUI() : OverheadLabel("Prefabs/UI/UIOther/NamePlate", false) {}

void CharacterWorldUI::SetupName(std::string value)
{
    name = std::move(value);
    Refresh();
}

void CharacterWorldUI::ToggleShowName(bool isShown)
{
    isNameShown = isShown;
    Refresh();
}

void CharacterWorldUI::ToggleShowHolder(bool isShown)
{
    fading.Stop();
    opacity = 1;
    SetShown(isShown);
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
        Refresh();
        co_await engine::NextFrame();
    }
    opacity = 1;
    SetShown(false);
}

void CharacterWorldUI::UpdateHealthBar(double newHealth)
{
    health = newHealth;
    maximum = 100;
    ToggleShowHolder(true);
}

void CharacterWorldUI::UpdateHealthBar(double newHealth, double newMaximum)
{
    engine::Log(fmt::format("health normalized: {}", GetHealthNormalized(newHealth, newMaximum)));
    engine::Log(fmt::format("totalHealth: {}, maxHealth: {}", newHealth, newMaximum));
    health = newHealth;
    maximum = newMaximum;
    ToggleShowHolder(true);
}

float CharacterWorldUI::GetHealthNormalized(double health, double maximum)
{
    return maximum > 0 ? static_cast<float>(health / maximum) : 0;
}

void CharacterWorldUI::ShowSpeechBubbleText(std::string text, int delay)
{
    ToggleShowName(true);
    StartRoutine(Speak(std::move(text), static_cast<float>(delay)));
}

Routine CharacterWorldUI::Speak(std::string text, float delay)
{
    engine::Log(fmt::format("delay: {}", delay));
    co_await engine::Seconds(delay);
    const Handle<CharacterSpeechBubble> bubble =
        Owner().Parent() ? Owner().Parent()->GetInChildren<CharacterSpeechBubble>() : nullptr;
    if (!bubble)
        co_return;
    SetShown(false);
    bubble->ActivateSpeechBubbleAndKeepActivated(text, name);
    co_await engine::Seconds(delay);
    if (bubble)
        bubble->DeactivateSpeechBubble();
}

void CharacterWorldUI::Fill(Widget widget) const
{
    widget.SetText(isNameShown ? name : "").SetValue(GetHealthNormalized(health, maximum)).SetOpacity(opacity);
    widget.Set("health", std::to_string(engine::ToInt(health)));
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

CharacterNameDisplayer::CharacterNameDisplayer() : OverheadLabel("Prefabs/UI/UIOther/NamePlate") {}

void CharacterNameDisplayer::SetupName(std::string value)
{
    name = std::move(value);
    SetShown(true);
}

void CharacterNameDisplayer::Fill(Widget widget) const
{
    widget.SetText(name);
}

} // namespace TOVRENNA_FILES::Scripts
