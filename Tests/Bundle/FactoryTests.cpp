/*
 * Tests the plug-in's factory through the bare VST3 interfaces, as a host meets it: how it
 * describes itself and its two classes, which codes it answers bad requests with, and who keeps
 * whom alive. Tests use the factory that the fixture holds and make objects through create, which
 * wraps them in an owning reference. The class IDs and failure codes are spelled out for each
 * platform, so a build that mixes up the two layouts fails here.
 */
#include "Tests/Support/Factory.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivsthostapplication.h>

namespace test
{
using namespace Steinberg;

namespace
{
    // On Windows, IDs are laid out as COM's are, and failures have COM's codes.
#if JUCE_WINDOWS
    constexpr auto componentId = "\x01\xEF\xCD\xAB\x82\x91\xEB\xFAMrdlKrvt";
    constexpr auto controllerId = "\x01\xEF\xCD\xAB\x34\x12\xCD\xABMrdlKrvt";
    constexpr auto invalidArgument = (tresult) 0x80070057;
    constexpr auto notImplemented = (tresult) 0x80004001;
    constexpr auto noInterface = (tresult) 0x80004002;
#else
    // The same IDs as on Windows, where the first group of four bytes and the next two groups of
    // two are reversed: AB CD EF 01 here is 01 EF CD AB there. The last eight bytes are the same
    // on both.
    constexpr auto componentId = "\xAB\xCD\xEF\x01\x91\x82\xFA\xEBMrdlKrvt";
    constexpr auto controllerId = "\xAB\xCD\xEF\x01\x12\x34\xAB\xCDMrdlKrvt";
    constexpr tresult invalidArgument = 2;
    constexpr tresult notImplemented = 3;
    constexpr tresult noInterface = -1;
#endif

    constexpr TUID zeroId {};

    // Cuts each UTF-16 unit down to a char. That keeps ASCII text intact, which is all that is
    // compared here, but would garble anything else.
    std::string narrow (const char16* text)
    {
        const std::u16string wide (text);
        return { wide.begin(), wide.end() };
    }

    // A host context that lives on the test's stack. Its release never deletes it, and its count
    // starts at 0 instead of 1, so references is just what the plug-in still holds.
    struct HostContext final : Vst::IHostApplication
    {
        tresult PLUGIN_API queryInterface (const TUID wanted, void** object) override
        {
            // With isApplication off, every request is refused, which makes this a context that is
            // no host application.
            const auto offered = isApplication && FUnknownPrivate::iidEqual (wanted, Vst::IHostApplication_iid);
            *object = offered ? this : nullptr;
            // A pointer that is handed out counts as a reference, which the asker has to release.
            references += offered ? 1 : 0;
            return offered ? kResultOk : kNoInterface;
        }

        uint32 PLUGIN_API addRef() override { return ++references; }
        uint32 PLUGIN_API release() override { return --references; }
        tresult PLUGIN_API getName (Vst::String128) override { return kNotImplemented; }
        tresult PLUGIN_API createInstance (TUID, TUID, void**) override { return kNotImplemented; }

        bool isApplication = true;
        uint32 references = 0;
    };

    struct Factory : WithFactory
    {
        // Takes over the reference that createInstance hands out. The type and the interface ID
        // must name the same interface, because the cast from void* checks nothing.
        template <typename Interface>
        Reference<Interface> create (const char* classId, const TUID interfaceId)
        {
            void* object = nullptr;
            EXPECT_EQ (factory->createInstance (classId, interfaceId, &object), 0);
            return Reference<Interface> (static_cast<Interface*> (object));
        }
    };
} // namespace

TEST_F (Factory, NamesTheVendor)
{
    PFactoryInfo info;
    ASSERT_EQ (factory->getFactoryInfo (&info), 0);

    EXPECT_STREQ (info.vendor, "MIRDAL DSP");
    EXPECT_STREQ (info.url, "");
    EXPECT_STREQ (info.email, "");
    EXPECT_EQ (info.flags, 16);
}

TEST_F (Factory, DescribesTheComponentAndTheControllerInEveryForm)
{
    for (const auto& [index, id, category] :
         { std::tuple { 0, componentId, "Audio Module Class" }, { 1, controllerId, "Component Controller Class" } })
    {
        PClassInfo brief;
        PClassInfo2 full;
        PClassInfoW wide;
        ASSERT_EQ (factory->getClassInfo (index, &brief), 0);
        ASSERT_EQ (factory->getClassInfo2 (index, &full), 0);
        ASSERT_EQ (factory->getClassInfoUnicode (index, &wide), 0);

        // The ID in the structs is 16 raw bytes without a terminator, so its length is given. The
        // expected IDs contain no zero byte and can be read as ordinary strings.
        const auto identity = [] (const auto& info)
        { return std::tuple (std::string (info.cid, 16), info.cardinality, std::string (info.category)); };

        for (const auto& actual : { identity (brief), identity (full), identity (wide) })
            EXPECT_EQ (actual, std::tuple (std::string (id), 0x7FFFFFFF, std::string (category)));

        using Texts = std::vector<std::string>;
        const Texts texts { "KARVENTO", "Fx", "MIRDAL DSP", "1.0.0", kVstVersionString };

        EXPECT_EQ (brief.name, texts[0]);
        EXPECT_EQ ((Texts { full.name, full.subCategories, full.vendor, full.version, full.sdkVersion }), texts);
        // Even in the wide form, the category and the subcategories are narrow text and need no
        // conversion.
        EXPECT_EQ ((Texts { narrow (wide.name), wide.subCategories, narrow (wide.vendor), narrow (wide.version),
                            narrow (wide.sdkVersion) }),
                   texts);
        // Combined with or, the two are zero only if each of them is.
        EXPECT_EQ (full.classFlags | wide.classFlags, 0u);
    }
}

TEST_F (Factory, IsNewForEveryCallerAndIsOutlivedByWhatItMade)
{
    auto other = makeFactory();
    EXPECT_NE (other, factory);
    // The first release makes the holder give up its pointer; the second is the COM call, which
    // returns the number of references left. Zero means that the test held the last one, which a
    // factory shared between callers would not give.
    EXPECT_EQ (factory.release()->release(), 0u);

    factory = std::move (other);
    const auto component = create<Vst::IComponent> (componentId, Vst::IComponent_iid);
    EXPECT_NE (create<Vst::IEditController> (controllerId, Vst::IEditController_iid), nullptr);
    // The last factory goes while the component lives on. The component has to answer the next
    // call without it.
    factory = nullptr;

    TUID namedController {};
    ASSERT_EQ (component->getControllerClassId (namedController), 0);
    EXPECT_EQ (std::string (namedController, 16), controllerId);
}

TEST_F (Factory, AnswersBadRequestsWithTheirCodes)
{
    EXPECT_EQ (factory->getFactoryInfo (nullptr), invalidArgument);
    EXPECT_EQ (factory->getClassInfo (0, nullptr), invalidArgument);
    EXPECT_EQ (factory->getClassInfo2 (0, nullptr), invalidArgument);
    EXPECT_EQ (factory->getClassInfoUnicode (0, nullptr), invalidArgument);

    // Starts out as something other than null, so that the check below proves that a failing call
    // clears it.
    void* object = this;
    EXPECT_EQ (factory->queryInterface (Vst::IComponent_iid, &object), notImplemented);
    EXPECT_EQ (object, nullptr);

    // A null or zero ID is a bad argument, while a well-formed one that leads to no class, or to
    // an interface the class lacks, gives noInterface. The text in the third row has exactly 16
    // characters, the length of an ID, so reading it as one stays within the string.
    const std::tuple<const char*, const char*, tresult> requests[] {
        { nullptr, Vst::IComponent_iid, invalidArgument },
        { componentId, zeroId, invalidArgument },
        { "no class of ours", Vst::IComponent_iid, noInterface },
        { componentId, Vst::IEditController_iid, noInterface },
    };

    for (const auto& [classId, interfaceId, result] : requests)
    {
        object = this;
        EXPECT_EQ (factory->createInstance (classId, interfaceId, &object), result);
        EXPECT_EQ (object, nullptr);
    }
}

TEST_F (Factory, HandsOnAndLetsGoOfTheHostContext)
{
    HostContext application, stranger;
    stranger.isApplication = false;

    EXPECT_EQ (factory->setHostContext (&application), 0);
    auto component = create<Vst::IComponent> (componentId, Vst::IComponent_iid);

    // A context that offers no application interface is refused just as null is. The component
    // made before keeps the first context all the same.
    EXPECT_EQ (factory->setHostContext (&stranger), notImplemented);
    EXPECT_EQ (factory->setHostContext (nullptr), notImplemented);
    EXPECT_GT (application.references, 0u);

    // The factory is still alive here, so a count of zero shows that neither it nor the component
    // has kept a reference.
    component = nullptr;
    EXPECT_EQ (application.references, 0u);
}

TEST_F (Factory, MakesProcessorsForMonoOrStereoFloats)
{
    using namespace Vst::SpeakerArr;
    const auto processor = create<Vst::IAudioProcessor> (componentId, Vst::IAudioProcessor_iid);

    EXPECT_EQ (processor->canProcessSampleSize (Vst::kSample32), kResultTrue);
    EXPECT_EQ (processor->canProcessSampleSize (Vst::kSample64), kResultFalse);

    // Of the nine pairs, only mono to mono and stereo to stereo are accepted. Mono to stereo is
    // refused, and so is 5.1 to 5.1, although its two sides are equal.
    for (auto in : { kMono, kStereo, k51 })
        for (auto out : { kMono, kStereo, k51 })
            EXPECT_EQ (processor->setBusArrangements (&in, 1, &out, 1) == kResultTrue, in == out && in != k51)
                << in << " to " << out;
}

} // namespace test
