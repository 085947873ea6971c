#include "tools/paint/credits.h"

#include <fstream>
#include <stdexcept>

namespace paint {

namespace {

// Blank strings are the gaps between blocks; the roll scrolls them as empty lines.
const char* const kLines[] = {
    "SKELDER 3D",
    "Gravenmoor Edition",
    "",
    "A Verrin Studios Production",
    "",
    "Written & Directed by",
    "Daniel Ashcroft",
    "",
    "Programming",
    "Daniel Ashcroft",
    "Tomas Lindqvist",
    "",
    "Story",
    "Daniel Ashcroft",
    "Miriam Hale",
    "",
    "Level Design",
    "Owen Pryce",
    "Katja Morrow",
    "",
    "Art & Textures",
    "Lucy Varga",
    "Simeon Black",
    "",
    "Music & Sound",
    "Harriet Crane",
    "Gideon Wolfe",
    "",
    "Voices",
    "Edmund Shaw as The Caretaker",
    "Rosalind Finch as Agnes",
    "Peter Kell as The Stranger",
    "",
    "Testing",
    "Aaron Birch",
    "Nadia Quill",
    "Ben Harrow",
    "",
    "Special Thanks",
    "The people of Gravenmoor",
    "Everyone who played the early builds",
    "Our families, for putting up with the screaming",
    "",
    "Verrin Studios",
    "Copyright (c) Verrin Studios",
    "All rights reserved",
    "",
    "Thank you for playing",
    "... if you dare",
};

}  // namespace

void WriteCredits(const std::string& path) {
  std::ofstream f(path, std::ios::binary);
  // Windows line ends: the roll was written on, and is read as, a Windows text file.
  for (const char* line : kLines) f << line << "\r\n";
  if (!f) throw std::runtime_error("cannot write " + path);
}

}  // namespace paint
