#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

// The vocabularies of the occupation record (scripts/occupation/records/current_occupation_data.h) are kept here, below
// every area of the game, because the foundation's run-wide Globals hands a job on offer between screens with its
// WorkType, and the foundation includes nothing of the areas above it. The records that use them stay with the
// occupation rules.
NAMED_ENUM(OccupationType, Education, FullTimeJob, PartTimeJob, Pensioner, Business, None);
NAMED_ENUM(ProfessionType, Regular, Warlord, Actor, Musician, Sportsperson);
NAMED_ENUM(EducationType, PrimarySchool, SecondarySchool, HighSchool, College, University, None);
NAMED_ENUM(SchoolType, Public, Private, Boarding, Military, Homeschool);
NAMED_ENUM(WorkType, FullTimeJob, PartTimeJob, OutlawJob);
NAMED_ENUM(ReasonRemoveJobType, Quit, Fired, Retired, FinishedProject);

// Degrees are stored as the texts that the player sees; the name of None marks a post that needs no degree.
NAMED_ENUM(DegreeReqType, AccountingFinance, AeronauticalManufacturingEngineering, AgricultureForestry, AmericanStudies,
           AnatomyPhysiology, Anthropology, Archaeology, Architecture, ArtDesign, AuralOralSciences, BiologicalSciences,
           Building, BusinessManagement, CelticStudies, ChemicalEngineering, Chemistry, CivilEngineering,
           ClassicsAncientHistory, CommunicationMediaStudies, ComplementaryMedicine, ComputerScience, CreativeWriting,
           Dentistry, DramaDanceCinematics, EastSouthAsianStudies, Economics, Education,
           ElectricalElectronicEngineering, English, FoodScience, ForensicScience, French, GeneralEngineering,
           GeographyEnvironmentalScience, Geology, German, History, HistoryOfArtArchitectureDesign,
           HospitalityLeisureRecreationTourism, IberianLanguages, Italian, LandPropertyManagement, Law,
           LibrarianshipInformationManagement, Linguistics, Marketing, MaterialsTechnology, Mathematics,
           MechanicalEngineering, MedicalTechnology, Medicine, MiddleEasternAfricanStudies, Music, Nursing,
           OccupationalTherapy, OptometryOphthalmologyOrthoptics, PharmacologyPharmacy, Philosophy, PhysicsAstronomy,
           Physiotherapy, Politics, Psychology, RussianEastEuropeanLanguages, SocialPolicy, SocialWork, Sociology,
           SportsScience, TheologyReligiousStudies, TownCountryPlanningLandscapeDesign, VeterinaryMedicine, None);

} // namespace TOVRENNA_FILES::Scripts
