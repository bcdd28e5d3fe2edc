#pragma once

#include "Bundle.h"

#include <gtest/gtest.h>
#include <pluginterfaces/base/ipluginbase.h>

namespace test
{

struct Release
{
    void operator() (Steinberg::FUnknown* object) const { object->release(); }
};

/** Holds one reference to a VST3 object. */
template <typename Interface>
using Reference = std::unique_ptr<Interface, Release>;

/** A fixture with the library's factory, through the raw VST3 interfaces. */
struct WithFactory : testing::Test
{
    Reference<Steinberg::IPluginFactory3> makeFactory()
    {
        const Reference<Steinberg::IPluginFactory> first (
            library.getFunction<Steinberg::IPluginFactory*()> ("GetPluginFactory")());

        void* third = nullptr;
        EXPECT_EQ (first->queryInterface (Steinberg::IPluginFactory3_iid, &third), Steinberg::kResultOk);
        return Reference<Steinberg::IPluginFactory3> (static_cast<Steinberg::IPluginFactory3*> (third));
    }

    LoadedLibrary library;
    Reference<Steinberg::IPluginFactory3> factory = makeFactory();
};

} // namespace test
