#pragma once
// Checks of the legacy rows: every player row names a catalogue row the services can find,
// and the number texts the services read are numbers.
#include <string>
#include <utility>
#include <vector>

#include "store/validation/check_context.h"

// The legacy catalogue tables (with their keys) that ship in every file alike: the services
// read their lists from the domain file and single rows from the progress file.
const std::vector<std::pair<std::string, std::string>>& LegacyCatalogueTables();

void CheckLegacyRows(CheckContext& check, const PackagedFile& progress, const std::vector<PackagedFile>& domains);
