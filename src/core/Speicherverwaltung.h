#pragma once

// Imports hold a whole file, its text and its lines in large buffers that are freed and allocated
// again for every file. By default glibc hands such memory back to the system as soon as it is
// freed, and the next file faults it in again page by page, which costs more than the reading.
// This keeps freed memory in the process; the program calls it once at start.
void BehalteFreigegebenenSpeicher();
