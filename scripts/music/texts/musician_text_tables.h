// The parts of the musician's texts, filled in the order the tables are declared.
#pragma once

#include "scripts/music/texts/musician_data_texts.h"

namespace TOVRENNA_FILES::Scripts::MusicianTextTables {

void FillVocabulary(ProfessionMusicianDataTexts& texts);
void FillNames(ProfessionMusicianDataTexts& texts);

} // namespace TOVRENNA_FILES::Scripts::MusicianTextTables
