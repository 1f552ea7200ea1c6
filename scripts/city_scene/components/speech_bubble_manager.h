#pragma once

#include "scripts/city_scene/combat/character_labels.h"

namespace TOVRENNA_FILES::Scripts {

// What someone of the scene says: up to four lines in a bubble, one after the other, each after a pause and for a
// while, and then a small icon that bounces. Whatever the scene sets up starts it; a sequence runs to its end.
class SpeechBubbleManager : public OverheadLabel {
public:
    SpeechBubbleManager();

    void SetupView(bool isOn);
    void StartPersonSpeech_4(std::string text1, std::string text2, std::string text3, std::string text4,
                             float delayTime, std::string iconImgPath, float delayTimeEnd);
    void StartSpeech(std::string text1, float delayTime, std::string iconImgPath, float delayTimeEnd);
    void StartSpeech(std::string text1, std::string text2, float delayTime, std::string iconImgPath,
                     float delayTimeEnd);
    void StartSpeech(std::string text1, std::string text2, std::string text3, float delayTime, std::string iconImgPath,
                     float delayTimeEnd);
    void StartSpeech(std::string text1, std::string text2, std::string text3, std::string text4, float delayTime,
                     std::string iconImgPath, float delayTimeEnd);
    void DeactiveDialog();

    Routine ShowSpeechBubble(float delayTime, std::string speechText, float delayTimeEnd);
    Routine ShowIconAnimation(std::string imageName);

    // The lines one after the other, then the icon; the four-line sequence alone marks the speech as active.
    Routine SpeechSequence_1(std::string text1, float delayTime, std::string iconImgPath, float delayTimeEnd);
    Routine SpeechSequence_2(std::string text1, std::string text2, float delayTime, std::string iconImgPath,
                             float delayTimeEnd);
    Routine SpeechSequence_3(std::string text1, std::string text2, std::string text3, float delayTime,
                             std::string iconImgPath, float delayTimeEnd);
    Routine SpeechSequence_4(std::string text1, std::string text2, std::string text3, std::string text4,
                             float delayTime, std::string iconImgPath, float delayTimeEnd);

    // Nothing raises it; listeners may still come and go.
    Event<> ConversationUpdated;

    bool isNearPlayer = true;
    bool isSpeechActive = false;

    const std::string& Text() const { return text; }
    bool IsBubbleShown() const { return isBubbleShown; }
    const std::string& Icon() const { return icon; }
    float IconScale() const { return iconScale; }

private:
    void Start() override;
    void Fill(engine::Widget widget) const override;
    void Show();
    Routine SpeakLines(std::vector<std::string> lines, float delayTime, std::string iconImgPath, float delayTimeEnd);

    // The engine layer: the bubble is a label over its figure, which our engine's world labels draw from the template
    // "Prefabs/UI/UIOther/SpeechBubble" each time the component's state changes, in place of a canvas whose text,
    // background image and icon image the component would hold and set: the text element shows `text`, the
    // background shows while `isBubbleShown`, and the icon image shows `icon`, hidden when it is empty. The icon's
    // animator (_iconAnim) and its trigger "animateIcon" are the template's pop, which our labels give as a tween of
    // `iconScale`.
    std::string text;
    std::string icon;
    float iconScale = 1;
    bool isBubbleShown = false;
};

} // namespace TOVRENNA_FILES::Scripts
