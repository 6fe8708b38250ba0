// The benchmarks run with the program's memory settings, so that a benchmark does not depend on
// what the ones before it left in the heap.

#include "core/Speicherverwaltung.h"

namespace {
const bool eingestellt = (BehalteFreigegebenenSpeicher(), true);
} // namespace
