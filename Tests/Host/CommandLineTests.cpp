/*
 * Runs the command-line host as a process of its own and checks its exit code, its output and the
 * files it leaves. Each test works in a new folder that is also the current directory, so the bare
 * file names in the arguments refer to it. A test fills the folder with write, starts the program
 * with run, and then reads back a result or compares the whole folder with an earlier readFolder.
 */
#include "Tests/Support/Audio.h"
#include "Tests/Support/Bundle.h"
#include "Tests/Support/ReferenceCompressor.h"
#include "Tools/Host/WavFile.h"

#include <gmock/gmock.h>

namespace test
{
namespace
{
    /** Runs the small host as scripts/run does, in a folder of its own. */
    struct CommandLine : testing::Test
    {
        CommandLine()
        {
            folder.createDirectory();
            folder.setAsCurrentWorkingDirectory();
        }

        ~CommandLine() override
        {
            // Has to come before the deletion, since Windows doesn't delete a folder that is a
            // process's current directory.
            previousFolder.setAsCurrentWorkingDirectory();
            folder.deleteRecursively();
        }

        // Returns the exit code and everything the program printed, errors included. The bundle is
        // passed first, before the given arguments.
        std::pair<juce::uint32, std::string> run (const juce::String& arguments) const
        {
            juce::StringArray command { program.getFullPathName(), bundle.getFullPathName() };
            // Splits at white space and pays no heed to quotes, so an argument can't contain a
            // space. An empty string adds no argument.
            command.addTokens (arguments, false);

            juce::ChildProcess process;
            EXPECT_TRUE (process.start (command));

            // Waiting comes first: on Windows, JUCE can miss the last output of a process that ends while it reads.
            EXPECT_TRUE (process.waitForProcessToFinish (30000));
            // Nothing is read until the process has ended, so its output must be short enough for
            // the pipe to hold. Without the carriage returns, the same expectations fit Windows
            // and the other platforms.
            const auto output = process.readAllProcessOutput().removeCharacters ("\r");
            return { process.getExitCode(), output.toStdString() };
        }

        void write (const char* name, const juce::AudioBuffer<float>& audio) const
        {
            host::writeWav ({ audio, 44100.0 }, folder.getChildFile (name));
        }

        // Takes a snapshot of the contents, subfolders included. The key is the name without its
        // path, so files of the same name in two folders would share an entry, and an empty folder
        // leaves no trace.
        std::map<juce::String, juce::MemoryBlock> readFolder() const
        {
            std::map<juce::String, juce::MemoryBlock> contents;

            for (const auto& file : folder.findChildFiles (juce::File::findFiles, true))
                file.loadFileAsData (contents[file.getFileName()]);

            return contents;
        }

        const juce::File program = builtFile (KARVENTO_HOST), bundle = getBundle();
        // Is read before the constructor's body changes the current directory, and before folder,
        // which is built from it.
        const juce::File previousFolder = juce::File::getCurrentWorkingDirectory();
        const juce::File folder = previousFolder.getChildFile (juce::Uuid().toString());
    };
} // namespace

TEST_F (CommandLine, RendersAFileAtTheGivenValue)
{
    write ("in.wav", bursts (1));
    ASSERT_EQ (run ("--drywet 80 in.wav out.wav").first, 0u);

    const auto output = host::readWav (folder.getChildFile ("out.wav"));
    EXPECT_EQ (output.sampleRate, 44100.0);
    EXPECT_TRUE (sameBits (output.samples, ReferenceCompressor (44100.0, 80.0f).process (bursts (1))));
}

TEST_F (CommandLine, PrintsTheLevels)
{
    auto audio = constant (2, 4410, 0.01f);
    // With one channel silent, the peak stays at 0.01, or -40 dBFS, but the mean square over both
    // channels is halved, which puts the RMS 3 dB lower, at -43. The output is ten times as large,
    // so both levels rise by 20 dB.
    audio.clear (1, 0, audio.getNumSamples());
    write ("in.wav", audio);

    EXPECT_THAT (run ("in.wav --drywet 100").second,
                 testing::HasSubstr ("before: peak  -40.0 dBFS, RMS  -43.0 dBFS\n"
                                     "after:  peak  -20.0 dBFS, RMS  -23.0 dBFS\n"));

    EXPECT_THAT (run ("").second, testing::HasSubstr ("after:")) << "with the built-in drums";
}

TEST_F (CommandLine, RefusesInOneLineAndLeavesTheFilesAlone)
{
    write ("in.wav", bursts (2));
    write ("three.wav", bursts (3));
    write ("empty.wav", constant (1, 0, 0.0f));
    folder.getChildFile ("text.wav").replaceWithText ("not audio");
    // Only the first 5000 bytes of a valid file, so its header announces more audio than follows.
    folder.getChildFile ("short.wav").replaceWithData (readFolder()["in.wav"].getData(), 5000);
    folder.getChildFile ("folder").createDirectory();
    // Is taken once all the inputs exist, so that any file that a refused run adds, changes or
    // removes shows up as a difference.
    const auto before = readFolder();

    // The last case spells the input's path differently, so comparing the two arguments as text
    // would not be enough to protect the file. In the fourth from last, the output would be
    // superfluous, as the editor writes none.
    const std::pair<const char*, const char*> cases[] { { "missing.wav out.wav", "cannot open" },
                                                        { "text.wav out.wav", "not a WAV file" },
                                                        { "short.wav out.wav", "cut short" },
                                                        { "empty.wav out.wav", "no audio" },
                                                        { "three.wav out.wav", "3 channels" },
                                                        { "--loud in.wav out.wav", "unknown option --loud" },
                                                        { "--drywet 101 in.wav", "from 0 to 100" },
                                                        { "--drywet nan in.wav", "from 0 to 100" },
                                                        { "--drywet 5x in.wav", "from 0 to 100" },
                                                        { "in.wav --drywet", "from 0 to 100" },
                                                        { "in.wav out.wav more.wav", "too many files" },
                                                        { "--editor in.wav out.wav", "no output" },
                                                        { "in.wav missing/out.wav", "cannot write" },
                                                        { "in.wav folder", "cannot write" },
                                                        { "in.wav folder/../in.wav", "overwrite the input" } };

    for (const auto& [arguments, complaint] : cases)
    {
        SCOPED_TRACE (arguments);
        const auto [exitCode, output] = run (arguments);

        EXPECT_EQ (exitCode, 1u);
        EXPECT_THAT (output, testing::HasSubstr (complaint));
        // The complaint must be a single line with its line break, and nothing else may be
        // printed.
        EXPECT_EQ (std::ranges::count (output, '\n'), 1) << output;
        EXPECT_TRUE (readFolder() == before);
    }
}

} // namespace test
