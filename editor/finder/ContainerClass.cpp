#include "editor/finder/ContainerClass.h"

ContainerClass::ContainerClass (VoxletAudioProcessor* o) : owner (o) {}

void ContainerClass::startSearch()            {}
void ContainerClass::selectProgramNumber (int) {}
