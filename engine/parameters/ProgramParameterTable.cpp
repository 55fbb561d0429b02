#include "engine/parameters/ProgramParameterTable.h"

ProgramParameterTable::ProgramParameterTable() = default;
