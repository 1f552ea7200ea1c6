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

// The tables of a genre, bound by its name.
template <class Pick>
const ProfessionMusicianDataTexts::Table* OfGenre(MusicGenreType genre, Pick pick)
{
    using enum MusicGenreType;
    switch (genre) {
    case Alternative:
    case Country:
    case Electronic:
    case Pop:
    case Rap:
    case Reggae:
    case RNB:
    case Rock:
    case Folk:
    case Worship: return &pick(MusicianTexts(), genre);
    }
    return nullptr;
}

} // namespace

const ProfessionMusicianDataTexts& MusicianTexts()
{
    static const ProfessionMusicianDataTexts texts = Build();
    return texts;
}

const ProfessionMusicianDataTexts::Table* ProfessionMusicianDataTexts::SubGenresOf(MusicGenreType genre) const
{
    return OfGenre(genre, [](const ProfessionMusicianDataTexts& t, MusicGenreType g) -> const Table& {
        using enum MusicGenreType;
        switch (g) {
        case Alternative: return t.MusicAlternativeSubGenresTypes;
        case Country: return t.MusicCountrySubGenresTypes;
        case Electronic: return t.MusicElectronicSubGenresTypes;
        case Pop: return t.MusicPopSubGenresTypes;
        case Rap: return t.MusicRapSubGenresTypes;
        case Reggae: return t.MusicReggaeSubGenresTypes;
        case RNB: return t.MusicRNBSubGenresTypes;
        case Rock: return t.MusicRockSubGenresTypes;
        case Folk: return t.MusicFolkSubGenresTypes;
        default: return t.MusicWorshipSubGenresTypes;
        }
    });
}

const ProfessionMusicianDataTexts::Table* ProfessionMusicianDataTexts::SongNamesOf(MusicGenreType genre) const
{
    return OfGenre(genre, [](const ProfessionMusicianDataTexts& t, MusicGenreType g) -> const Table& {
        using enum MusicGenreType;
        switch (g) {
        case Alternative: return t.SongNamesGenreAlternative;
        case Country: return t.SongNamesGenreCountry;
        case Electronic: return t.SongNamesGenreElectronic;
        case Pop: return t.SongNamesGenrePop;
        case Rap: return t.SongNamesGenreRap;
        case Reggae: return t.SongNamesGenreReggae;
        case RNB: return t.SongNamesGenreRNB;
        case Rock: return t.SongNamesGenreRock;
        case Folk: return t.SongNamesGenreFolk;
        default: return t.SongNamesGenreWorship;
        }
    });
}

const ProfessionMusicianDataTexts::Table* ProfessionMusicianDataTexts::AlbumNamesOf(MusicGenreType genre) const
{
    return OfGenre(genre, [](const ProfessionMusicianDataTexts& t, MusicGenreType g) -> const Table& {
        using enum MusicGenreType;
        switch (g) {
        case Alternative: return t.AlbumNamesGenreAlternative;
        case Country: return t.AlbumNamesGenreCountry;
        case Electronic: return t.AlbumNamesGenreElectronic;
        case Pop: return t.AlbumNamesGenrePop;
        case Rap: return t.AlbumNamesGenreRap;
        case Reggae: return t.AlbumNamesGenreReggae;
        case RNB: return t.AlbumNamesGenreRNB;
        case Rock: return t.AlbumNamesGenreRock;
        case Folk: return t.AlbumNamesGenreFolk;
        default: return t.AlbumNamesGenreWorship;
        }
    });
}

const ProfessionMusicianDataTexts::Table* ProfessionMusicianDataTexts::BandNamesOf(MusicGenreType genre) const
{
    return OfGenre(genre, [](const ProfessionMusicianDataTexts& t, MusicGenreType g) -> const Table& {
        using enum MusicGenreType;
        switch (g) {
        case Alternative: return t.BandNamesGenreAlternative;
        case Country: return t.BandNamesGenreCountry;
        case Electronic: return t.BandNamesGenreElectronic;
        case Pop: return t.BandNamesGenrePop;
        case Rap: return t.BandNamesGenreRap;
        case Reggae: return t.BandNamesGenreReggae;
        case RNB: return t.BandNamesGenreRNB;
        case Rock: return t.BandNamesGenreRock;
        case Folk: return t.BandNamesGenreFolk;
        default: return t.BandNamesGenreWorship;
        }
    });
}

} // namespace TOVRENNA_FILES::Scripts
