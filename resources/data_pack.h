// Files of the data pack, found below the data root.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

// DataRoot + folder + name as a path of this system (either separator in the
// folder works).
std::string DataFilePath(const std::string& name, const std::string& folder);
// DataRoot + folder + name, for reading. The folder is given in the game's own
// form ("\\MAP\\"); either separator works. Returns nullptr when the file does
// not exist or cannot be opened.
std::FILE* OpenDataFile(const std::string& name, const std::string& folder);

// A hash of what two copies must share to play one game together: the
// picture archive (entry.dat, Pict.dat) and every stage map below MAP, VS and
// COM (a missing file counts as missing). Read once; later calls return it.
uint64_t DataPackHash();
