/*
 * Builds the musician's word tables once, on the first call of MusicianTexts(), vocabulary before
 * names, and hands out a reference to that one constant.
 */
#include "scripts/music/texts/musician_data_texts.h"

#include "scripts/music/texts/musician_text_tables.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

ProfessionMusicianDataTexts Build()
{
    ProfessionMusicianDataTexts texts;
    MusicianTextTables::FillVocabulary(texts);
    MusicianTextTables::FillNames(texts);
    return texts;
}

} // namespace

const ProfessionMusicianDataTexts& MusicianTexts()
{
    static const ProfessionMusicianDataTexts texts = Build();
    return texts;
}

} // namespace TOVRENNA_FILES::Scripts
