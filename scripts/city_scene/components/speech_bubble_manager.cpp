/*
 * Speaks one to four lines in turn over a figure and then pops up an icon. The StartSpeech
 * overloads each start a sequence routine, and all sequences meet in SpeakLines, which awaits
 * ShowSpeechBubble for each line and ShowIconAnimation at the end. The routines share the text,
 * icon and shown flag. Show turns these into the label's visibility, and Fill hands them to the
 * widget. A line appears only if isNearPlayer is set when its delay ends.
 */
#include "scripts/city_scene/components/speech_bubble_manager.h"

#include "engine/core/clock.h"
#include "engine/core/tween.h"

namespace TOVRENNA_FILES::Scripts {

SpeechBubbleManager::SpeechBubbleManager() : OverheadLabel("Prefabs/UI/UIOther/SpeechBubble") {}

void SpeechBubbleManager::Start()
{
    SetupView(false);
    // SetupView leaves the icon alone, so it is cleared here and Show runs again to take that in.
    icon.clear();
    Show();
}

void SpeechBubbleManager::SetupView(bool isOn)
{
    // The text is cleared on opening as well as on closing, so a new line has to be set after this
    // call.
    text.clear();
    isBubbleShown = isOn;
    Show();
}

void SpeechBubbleManager::Show()
{
    // Either part keeps the label up, so the icon can stand alone once the bubble has closed.
    SetShown(isBubbleShown || !icon.empty());
    Refresh();
}

void SpeechBubbleManager::Fill(engine::Widget widget) const
{
    widget.SetText(isBubbleShown ? text : std::string())
        .SetImage(icon)
        .Set("iconScale", static_cast<double>(iconScale));
}

void SpeechBubbleManager::StartPersonSpeech_4(std::string text1, std::string text2, std::string text3,
                                              std::string text4, float delayTime, std::string iconImgPath,
                                              float delayTimeEnd)
{
    // Set before the routine starts, because each line tests it after its delay. The StartSpeech
    // overloads leave it as it is.
    isNearPlayer = true;
    StartSpeech(std::move(text1), std::move(text2), std::move(text3), std::move(text4), delayTime,
                std::move(iconImgPath), delayTimeEnd);
}

void SpeechBubbleManager::StartSpeech(std::string text1, float delayTime, std::string iconImgPath, float delayTimeEnd)
{
    StartRoutine(SpeechSequence_1(std::move(text1), delayTime, std::move(iconImgPath), delayTimeEnd));
}

void SpeechBubbleManager::StartSpeech(std::string text1, std::string text2, float delayTime, std::string iconImgPath,
                                      float delayTimeEnd)
{
    StartRoutine(SpeechSequence_2(std::move(text1), std::move(text2), delayTime, std::move(iconImgPath), delayTimeEnd));
}

void SpeechBubbleManager::StartSpeech(std::string text1, std::string text2, std::string text3, float delayTime,
                                      std::string iconImgPath, float delayTimeEnd)
{
    StartRoutine(SpeechSequence_3(std::move(text1), std::move(text2), std::move(text3), delayTime,
                                  std::move(iconImgPath), delayTimeEnd));
}

void SpeechBubbleManager::StartSpeech(std::string text1, std::string text2, std::string text3, std::string text4,
                                      float delayTime, std::string iconImgPath, float delayTimeEnd)
{
    StartRoutine(SpeechSequence_4(std::move(text1), std::move(text2), std::move(text3), std::move(text4), delayTime,
                                  std::move(iconImgPath), delayTimeEnd));
}

void SpeechBubbleManager::DeactiveDialog()
{
    isSpeechActive = false;
    // Running sequences are not stopped here. A line still waiting out its delay finds this flag
    // cleared and ends without being shown.
    isNearPlayer = false;
    SetupView(false);
}

// The strings are taken by value because the routine outlives the call that starts it, and a
// reference could outlast the caller's string.
Routine SpeechBubbleManager::SpeechSequence_1(std::string text1, float delayTime, std::string iconImgPath,
                                              float delayTimeEnd)
{
    std::vector<std::string> lines{std::move(text1)};
    co_await SpeakLines(std::move(lines), delayTime, std::move(iconImgPath), delayTimeEnd);
}

Routine SpeechBubbleManager::SpeechSequence_2(std::string text1, std::string text2, float delayTime,
                                              std::string iconImgPath, float delayTimeEnd)
{
    std::vector<std::string> lines{std::move(text1), std::move(text2)};
    co_await SpeakLines(std::move(lines), delayTime, std::move(iconImgPath), delayTimeEnd);
}

Routine SpeechBubbleManager::SpeechSequence_3(std::string text1, std::string text2, std::string text3, float delayTime,
                                              std::string iconImgPath, float delayTimeEnd)
{
    std::vector<std::string> lines{std::move(text1), std::move(text2), std::move(text3)};
    co_await SpeakLines(std::move(lines), delayTime, std::move(iconImgPath), delayTimeEnd);
}

Routine SpeechBubbleManager::SpeechSequence_4(std::string text1, std::string text2, std::string text3,
                                              std::string text4, float delayTime, std::string iconImgPath,
                                              float delayTimeEnd)
{
    // The flag covers the whole sequence, with its delays and the closing icon. Only the four-line
    // sequence sets it.
    isSpeechActive = true;
    std::vector<std::string> lines{std::move(text1), std::move(text2), std::move(text3), std::move(text4)};
    co_await SpeakLines(std::move(lines), delayTime, std::move(iconImgPath), delayTimeEnd);
    isSpeechActive = false;
}

Routine SpeechBubbleManager::SpeakLines(std::vector<std::string> lines, float delayTime, std::string iconImgPath,
                                        float delayTimeEnd)
{
    // Each line is awaited before the next begins, so the times add up: two lines with a delay of
    // 1 and an end delay of 2 take 6 seconds before the icon's turn.
    for (std::string& line : lines)
        co_await ShowSpeechBubble(delayTime, std::move(line), delayTimeEnd);
    co_await ShowIconAnimation(std::move(iconImgPath));
}

Routine SpeechBubbleManager::ShowSpeechBubble(float delayTime, std::string speechText, float delayTimeEnd)
{
    co_await engine::Seconds(delayTime);
    // Tested after the wait, so that a dialogue ended during the delay does not open a bubble.
    if (!isNearPlayer)
        co_return;
    SetupView(true);
    // SetupView has just emptied the text, so the line goes in now and the second Show puts it on
    // the label.
    text = std::move(speechText);
    Show();
    co_await engine::Seconds(delayTimeEnd);
    SetupView(false);
}

// A path that names no picture hides the icon instead. A picture is named by its whole path or, as the scene's
// texture names are, by its path under the icon folder ("QuestionIcons/006-heart"); the icon table holds whole paths.
// The icon pops up from small and settles, the bounce that the icon's own animation gives it.
Routine SpeechBubbleManager::ShowIconAnimation(std::string imageName)
{
    co_await engine::Seconds(1);
    const bool isPicture = !imageName.empty() && imageName != "QuestionIcons/";
    // "QuestionIcons/006-heart" becomes "Icons/QuestionIcons/006-heart", while a path that already
    // starts with "Icons/" is kept. The bare folder name counts as no picture.
    icon = isPicture ? (imageName.starts_with("Icons/") ? imageName : "Icons/" + imageName) : std::string();
    if (isPicture) {
        iconScale = 0.3f;
        // The pop-up runs as its own routine, so the 1.5 seconds below count from its start and
        // include its 0.45. Refresh is enough here, as only the scale changes.
        StartRoutine(engine::Tween(0.3f, 1, 0.45f, engine::Ease::OutBack, [this](float scale) {
            iconScale = scale;
            Refresh();
        }));
    }
    Show();
    co_await engine::Seconds(1.5f);
    icon.clear();
    // With the icon gone, this hides the label unless a bubble is open at that moment.
    Show();
}

} // namespace TOVRENNA_FILES::Scripts
