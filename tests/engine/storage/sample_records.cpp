/*
 * Defines the records declared in the header under the names, such as "Samples.Dog", that a save
 * can give as $type.
 */
#include "tests/engine/storage/sample_records.h"

namespace engine::samples {

DEFINE_RECORD(Animal, "Samples.Animal");
DEFINE_RECORD(Dog, "Samples.Dog");
DEFINE_RECORD(Owner, "Samples.Owner");
DEFINE_RECORD(Everything, "Samples.Everything");
DEFINE_RECORD(Note, "Samples.Note");
DEFINE_RECORD(PinnedNote, "Samples.PinnedNote");
DEFINE_RECORD(Notebook, "Samples.Notebook");

} // namespace engine::samples
