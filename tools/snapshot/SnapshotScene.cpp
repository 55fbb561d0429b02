/*
 * Context makes its processor on first use and keeps it for later calls until the context is
 * destroyed.
 */
#include "tools/snapshot/SnapshotScene.h"
#include "engine/processor/VoxletAudioProcessor.h"

Snapshot::Context::Context() = default;
Snapshot::Context::~Context() = default;

VoxletAudioProcessor& Snapshot::Context::processor()
{
    if (ownedProcessor == nullptr)
        ownedProcessor = std::make_unique<VoxletAudioProcessor>();

    return *ownedProcessor;
}

std::vector<Snapshot::Scene>& Snapshot::allScenes()
{
    // A function-local static exists before any Registrar uses it, whatever order static
    // initialisers run in.
    static std::vector<Scene> scenes;
    return scenes;
}
