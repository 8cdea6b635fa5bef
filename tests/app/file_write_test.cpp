// Every file the command line writes reports a failed write with exit code 1, and --replay
// reads only what it can read whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "app/run_process.h"
#include "engine/file_write.h"
#include "engine/store_test_support.h"

namespace {

namespace fs = std::filesystem;
using store_test::readBytes;
using store_test::TempFolder;
using store_test::writeBytes;
using testing_support::runProcess;

}  // namespace

TEST(FileWrites, EveryFileTheCommandLineWritesReportsAFailedWrite) {
  // One way to make the game write a file. The arguments are built by a function because the
  // target and the folder change with every run.
  struct Writer {
    const char* name;
    // The arguments that write `target`; `script` is a script file to use when needed.
    std::function<std::vector<std::string>(const std::string& target, const fs::path& folder)> args;
  };
  // Calling this also writes the script, so the file is in place before the game starts. For
  // dump-ui and /dev/full the script is "wait 1" and then "dump-ui /dev/full". The game's data
  // goes to a subfolder, apart from the script.
  const auto replay = [](const fs::path& folder, const std::string& step) {
    writeBytes(folder / "script.txt", "wait 1\n" + step + "\n");
    return std::vector<std::string>{"--headless", "--data-dir", (folder / "data").string(), "--replay",
                                    (folder / "script.txt").string()};
  };
  const Writer writers[] = {
      {"--level-sheet",
       [](const std::string& t, const fs::path&) {
         return std::vector<std::string>{"--level-sheet", t};
       }},
      {"--screenshot",
       [](const std::string& t, const fs::path& d) {
         return std::vector<std::string>{"--headless", "--data-dir", (d / "data").string(), "--screenshot", t};
       }},
      {"--record",
       [](const std::string& t, const fs::path& d) {
         return std::vector<std::string>{
             "--headless", "--data-dir", (d / "data").string(), "--frames", "2", "--record", t};
       }},
      {"--autoplay-report",
       [](const std::string& t, const fs::path& d) {
         return std::vector<std::string>{"--headless", "--data-dir", (d / "data").string(), "--scene",           "4",
                                         "--frames",   "3",          "--autoplay",          "--autoplay-report", t};
       }},
      {"script screenshot", [&](const std::string& t, const fs::path& d) { return replay(d, "screenshot " + t); }},
      {"script dump-store", [&](const std::string& t, const fs::path& d) { return replay(d, "dump-store " + t); }},
      {"script dump-scene", [&](const std::string& t, const fs::path& d) { return replay(d, "dump-scene " + t); }},
      {"script dump-ui", [&](const std::string& t, const fs::path& d) { return replay(d, "dump-ui " + t); }},
  };
  const char* failingTargets[] = {
      "/dev/full",      // ENOSPC on every write
      "/proc/version",  // a file no one can replace
  };
  // Eight writers against two targets give 16 runs that must fail, and each writer then gets one
  // run that must succeed. Without that last run, a writer with wrong arguments could pass by
  // failing for another reason.
  for (const Writer& writer : writers) {
    for (const char* target : failingTargets) {
      SCOPED_TRACE(std::string(writer.name) + " to " + target);
      TempFolder folder;
      const auto run = runProcess(TANKWAVES_EXE, writer.args(target, folder.path()));
      EXPECT_EQ(run.exitCode, 1) << run.err;
      // The exit code alone would not tell which write failed, so the message must contain the
      // target's path.
      EXPECT_NE(run.err.find(target), std::string::npos) << run.err;
    }
    // The same writer to a regular file succeeds and leaves no temporary file behind.
    SCOPED_TRACE(std::string(writer.name) + " to a regular file");
    TempFolder folder;
    // The target gets a folder of its own, because the script and the game's data lie in the
    // parent and would upset the count of entries below.
    fs::create_directory(folder / "out");
    const fs::path target = folder / "out" / "result";
    const auto run = runProcess(TANKWAVES_EXE, writer.args(target.string(), folder.path()));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_GT(fs::file_size(target), 0u);
    // The distance from the first entry to the end iterator is the number of entries, "." and ".."
    // not included. One means the result alone; a temporary file left beside it would make two.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "out"), fs::directory_iterator()), 1);
  }
}

TEST(FileWrites, ADumpToAFullStandardOutputIsAFailure) {
  TempFolder folder;
  // runProcess sends standard output to a file of its own, so the redirection has to happen inside
  // the child. The shell takes the first argument after its script as $0 and the rest as $@. With
  // exec the game replaces the shell, so the exit code and the error text are the game's own.
  const auto run = runProcess("/bin/sh", {"-c", "exec \"$0\" \"$@\" > /dev/full", TANKWAVES_EXE, "--headless",
                                          "--data-dir", folder.path().string(), "--frames", "1", "--dump-store"});
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_NE(run.err.find("standard output"), std::string::npos) << run.err;
}

TEST(FileWrites, AFailedWriteLeavesTheOldFileWhole) {
  TempFolder folder;
  const fs::path file = folder / "kept.txt";
  writeBytes(file, "old contents");
  ::chmod(file.c_str(), 0640);
  // writeWholeFile returns an empty string for success and a reason otherwise, so the comparisons
  // with "" below are its success and failure checks.
  EXPECT_EQ(engine::writeWholeFile(file, "new contents"), "");
  EXPECT_EQ(readBytes(file), "new contents");
  // The mask keeps the nine permission bits. Mode 0640 is owner read 0400, owner write 0200 and
  // group read 0040.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
      << "a replaced file keeps its mode";

  // A symbolic link is followed: the file behind it changes, the link stays a link.
  fs::create_symlink(file, folder / "link");
  EXPECT_EQ(engine::writeWholeFile(folder / "link", "through the link"), "");
  // is_symlink looks at the link and not at what it points to, so it would notice a new regular
  // file put in the link's place.
  EXPECT_TRUE(fs::is_symlink(folder / "link"));
  EXPECT_EQ(readBytes(file), "through the link");

  // A missing parent folder is an error and is not created. The two devices after it show that a
  // target need not be a regular file: /dev/full refuses the data, /dev/null takes it.
  EXPECT_NE(engine::writeWholeFile(folder / "missing" / "x", "x"), "");
  EXPECT_NE(engine::writeWholeFile(folder.path(), "x").find("folder"), std::string::npos);
  EXPECT_NE(engine::writeWholeFile("/dev/full", "x"), "");
  EXPECT_EQ(engine::writeWholeFile("/dev/null", "x"), "");
  // The exact list shows that neither the failed writes nor the successful ones left another file
  // in the folder.
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"kept.txt", "link"}));
}

TEST(FileWrites, ReplayReadsOnlyARegularFileOfAtMost64MB) {
  TempFolder folder;
  const fs::path fifo = folder / "fifo";
  // Nothing ever writes to this pipe. A plain blocking open for reading would wait for a writer
  // without end, and runProcess would wait with it, so the game has to reject the pipe by its
  // type.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path large = folder / "large.txt";
  { std::ofstream(large) << "wait 1\n"; }
  // 64 << 20 is 67108864 bytes, and one more is the smallest size that must be refused. The stream
  // above is a temporary, closed at the end of its statement, so the text is on disk before the
  // file grows.
  fs::resize_file(large, (64u << 20) + 1);  // sparse: no 64 MB written
  const fs::path limit = folder / "limit.txt";
  { std::ofstream(limit) << "wait 1\n"; }
  fs::resize_file(limit, 64u << 20);  // exactly the limit, NUL bytes after the first line
  struct Case {
    std::string file;
    const char* reason;
  };
  const Case cases[] = {
      {folder.path().string(), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {fifo.string(), "not a regular file"},
      {large.string(), "larger than 64 MB"},
      {(folder / "missing.txt").string(), "No such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto run =
        runProcess(TANKWAVES_EXE, {"--headless", "--data-dir", (folder / "data").string(), "--replay", c.file});
    // A replay that can't be read gives 2, as a bad option does, whereas a failed write gives 1.
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  }
  // A file of exactly 64 MB is read (and its NUL line is malformed: exit 2 with line 2).
  const auto run =
      runProcess(TANKWAVES_EXE, {"--headless", "--data-dir", (folder / "data").string(), "--replay", limit.string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find(":2:"), std::string::npos) << run.err;
}

// A name of one of the game's own descriptors (standard output, a /dev/fd/N the shell opened, or
// a link to one) is written through that descriptor: ">>" appends, ">" keeps what the shell
// truncated, and the file the shell opened is never replaced by another.
TEST(FileWrites, TheProcesssOwnDescriptorsAreWrittenThroughNeverRenamedOver) {
  struct Case {
    const char* name;
    const char* redirect;  // the shell's, with F for the log file
    const char* target;    // the file the game is told to write; L is a link to /dev/stdout
    bool keepsOld;         // the old line stays in front
  };
  const Case cases[] = {
      {"standard output appended", ">> F", "/dev/stdout", true},
      {"standard output truncated", "> F", "/dev/stdout", false},
      {"a link to standard output", ">> F", "L", true},
      {"a link to a link to standard output", ">> F", "L2", true},
      {"a descriptor of the shell's", "3>> F", "/dev/fd/3", true},
      {"the same under /proc", ">> F", "/proc/self/fd/1", true},
      {"standard error", "2>> F", "/dev/stderr", true},
  };
  for (const Case& c : cases) {
    for (const bool byScript : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (byScript ? ", a script's dump-store" : ", --record"));
      TempFolder folder;
      const fs::path log = folder / "game.log";
      writeBytes(log, "old line\n");
      fs::create_symlink("/dev/stdout", folder / "L");
      fs::create_symlink(folder / "L", folder / "L2");
      struct stat before {};
      ASSERT_EQ(::stat(log.c_str(), &before), 0);
      std::string target = c.target;
      if (target == "L" || target == "L2") target = (folder / target).string();
      std::string redirect = c.redirect;
      redirect.replace(redirect.find('F'), 1, "\"" + log.string() + "\"");
      std::vector<std::string> args = {"-c",         "exec \"$0\" \"$@\" " + redirect, TANKWAVES_EXE, "--headless",
                                       "--data-dir", (folder / "data").string()};
      if (byScript) {
        writeBytes(folder / "script.txt", "wait 1\ndump-store " + target + "\n");
        args.insert(args.end(), {"--replay", (folder / "script.txt").string()});
      } else {
        args.insert(args.end(), {"--frames", "2", "--record", target});
      }
      const auto run = runProcess("/bin/sh", args);
      EXPECT_EQ(run.exitCode, 0) << run.err;
      struct stat after {};
      ASSERT_EQ(::stat(log.c_str(), &after), 0);
      EXPECT_EQ(after.st_ino, before.st_ino) << "the shell's file is still the one it opened";
      const std::string written = readBytes(log);
      EXPECT_EQ(written.rfind("old line\n", 0) == 0, c.keepsOld) << written.substr(0, 200);
      EXPECT_NE(written.find(byScript ? "Coins\tint\t50" : "# tankwaves input"), std::string::npos)
          << written.substr(0, 300);
      EXPECT_TRUE(fs::is_symlink(folder / "L"));
    }
  }
}

TEST(FileWrites, ADescriptorTheGameWasNotStartedWithIsRefused) {
  // The game opens files of its own (the store) under low numbers: "/dev/fd/N" of one of them
  // must not write into the store.
  TempFolder folder;
  const auto first = runProcess(TANKWAVES_EXE, {"--headless", "--data-dir", folder.path().string(), "--frames", "1"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  for (int fd = 3; fd <= 9; ++fd) {  // the shell redirects one-digit descriptors
    SCOPED_TRACE("/dev/fd/" + std::to_string(fd));
    const auto run = runProcess(
        "/bin/sh", {"-c", "exec \"$0\" \"$@\" " + std::to_string(fd) + ">&-", TANKWAVES_EXE, "--headless", "--data-dir",
                    folder.path().string(), "--frames", "30", "--record", "/dev/fd/" + std::to_string(fd)});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("not started with that descriptor"), std::string::npos) << run.err;
  }
  const auto check =
      runProcess(TANKWAVES_EXE, {"--headless", "--data-dir", folder.path().string(), "--frames", "1", "--dump-store"});
  EXPECT_EQ(check.exitCode, 0) << check.err;
  EXPECT_NE(check.out.find("Coins\tint\t50"), std::string::npos) << check.out;
  EXPECT_EQ(check.err.find("unusable"), std::string::npos) << check.err;
}

TEST(FileWrites, AFailedWriteNamesTheFileCutAndEscaped) {
  TempFolder folder;
  const std::string name = "\x1b[31m" + std::string(3000, 'n');
  const std::string error = engine::writeWholeFile(folder / "missing" / name, "x");
  ASSERT_NE(error, "");
  EXPECT_LT(error.size(), 600u) << error.substr(0, 600);
  EXPECT_EQ(error.find('\x1b'), std::string::npos) << "no terminal escape gets through";
  EXPECT_NE(error.find("\\x1B[31m"), std::string::npos) << error.substr(0, 600);
  EXPECT_NE(error.find("bytes)"), std::string::npos) << error.substr(0, 600);
}
