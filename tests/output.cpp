// SPDX-License-Identifier: MIT
// The program as a user runs it: the bytes it writes, wherever standard
// output goes, and what it does when they cannot be written.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include "default_nan.h"

namespace {

// The program, behind the emulator when it is built for another processor.
const char* const lj_table_command[] = {LJ_TABLE_COMMAND};

// Where the child's standard output goes. A widowed pipe is one whose
// reader has gone before the program writes. A file that is too large is
// one the child may write only the first few thousand bytes of (see
// limit_file_size), so that only the write after the loop fails. A hung-up
// terminal is one whose other end has been closed, as when an ssh session
// drops: every write fails, and the C library buffers a terminal by line.
enum class Sink {
    pipe,
    file,
    terminal,
    full_device,
    closed,
    widowed_pipe,
    file_too_large,
    hung_up_terminal
};

void PrintTo(Sink sink, std::ostream* os)
{
    static const char* const names[] = {"Pipe",   "File",        "Terminal",     "FullDevice",
                                        "Closed", "WidowedPipe", "FileTooLarge", "HungUpTerminal"};
    *os << names[static_cast<int>(sink)];
}

// The child's standard input: a file that holds the input given, or a pipe
// whose writer the test keeps open until the child has exited, so that a
// child that waits for its input to end never ends.
enum class Input { file, open_pipe };

struct Result {
    std::string out; // what reached standard output (empty for the failing sinks)
    std::string err;
    int status;     // as from waitpid; on Windows the exit status itself
    bool timed_out; // the child was killed, still running at its time limit
};

std::string read_all(int fd)
{
    std::string text;
    char buf[4096];
    long n; // ssize_t from POSIX's read, int from Windows'
    // A terminal's master side reports EIO once the child has gone.
    while ((n = read(fd, buf, sizeof buf)) > 0)
        text.append(buf, static_cast<std::size_t>(n));
    return text;
}

#ifdef _WIN32
// A started child, by its process handle.
using Child = intptr_t;

// A scratch file in the current directory, the test's own build directory,
// deleted when it is closed.
FILE* scratch_file()
{
    static int count = 0;
    const std::string name =
        "output_test." + std::to_string(_getpid()) + "." + std::to_string(count++);
    const int fd = _open(name.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_TEMPORARY,
                         _S_IREAD | _S_IWRITE);
    EXPECT_GE(fd, 0) << "cannot create a scratch file in the build directory";
    return _fdopen(fd, "w+b");
}

std::string unavailable(Sink sink)
{
    if (sink == Sink::terminal || sink == Sink::hung_up_terminal)
        return "a Windows console is not a byte stream: it takes characters, which wine's "
               "rewrites with escape codes";
    if (sink == Sink::file_too_large)
        return "Windows has no limit on the size of a file a process writes";
    if (sink == Sink::full_device) {
        // There is no such device on Windows; under wine, on the drive that
        // maps the Unix file system, there is Linux's.
        const int fd = _open("/dev/full", _O_WRONLY | _O_BINARY);
        if (fd < 0)
            return std::string("cannot open /dev/full: ") + std::strerror(errno);
        _close(fd);
    }
    return "";
}

// The C library's spawn joins the arguments into one command line, which
// the child splits again: an argument with a blank is quoted.
std::string quoted(const std::string& arg)
{
    return arg.find_first_of(" \t") == std::string::npos ? arg : "\"" + arg + "\"";
}

int make_pipe(int fds[2])
{
    return _pipe(fds, 65536, _O_BINARY | _O_NOINHERIT);
}

void limit_file_size(bool /* never: unavailable on Windows */) {}

void open_device(Sink sink, int& /* out_read: no terminal */, int& out_write)
{
    if (sink == Sink::full_device)
        out_write = _open("/dev/full", _O_WRONLY | _O_BINARY);
}

// The child inherits the parent's descriptors 0, 1 and 2, so the parent
// puts the child's there for the moment of the spawn.
Child spawn(const std::string& program, const std::vector<char*>& argv, int in, int out,
            int err, bool out_closed, int /* out_read: not inherited */)
{
    // In text mode, as a shell gives them: Windows starts a child's
    // standard descriptors so, and under wine the child takes the mode over
    // with them. The parent reads its own, binary, copies.
    const int saved[3] = {_dup(0), _dup(1), _dup(2)};
    _dup2(in, 0);
    _dup2(err, 2);
    _setmode(2, _O_TEXT);
    if (out_closed) {
        _close(1);
    } else {
        _dup2(out, 1);
        _setmode(1, _O_TEXT);
    }
    const Child child = _spawnvp(_P_NOWAIT, program.c_str(), argv.data());
    const int spawn_errno = errno;
    for (int fd = 0; fd < 3; fd++) {
        _dup2(saved[fd], fd);
        _close(saved[fd]);
    }
    EXPECT_NE(child, -1) << program << ": " << std::strerror(spawn_errno);
    return child;
}

// Waits SECONDS at most for the child's status, then kills it: false.
bool wait_for(Child child, int seconds, int& status)
{
    const HANDLE process = reinterpret_cast<HANDLE>(child);
    const bool exited = WaitForSingleObject(process, seconds * 1000) == WAIT_OBJECT_0;
    if (!exited)
        TerminateProcess(process, 1);
    _cwait(&status, child, 0);
    return exited;
}

#else
// A started child, by its process id.
using Child = pid_t;

// A nameless scratch file in the current directory, the test's own build
// directory, rather than wherever TMPDIR or the C library would put it.
FILE* scratch_file()
{
    char name[] = "output_test.XXXXXX";
    int fd = mkstemp(name);
    EXPECT_GE(fd, 0) << "cannot create a scratch file in the build directory";
    unlink(name);
    return fdopen(fd, "w+");
}

// Why this machine cannot give the child that standard output, or "" when
// it can; a test that needs it is skipped, saying why.
std::string unavailable(Sink sink)
{
    if (sink == Sink::terminal || sink == Sink::hung_up_terminal) {
        int master, slave;
        if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
            return std::string("no pseudo-terminal: openpty fails (") + std::strerror(errno) +
                   "), as where /dev/pts is not a devpts file system";
        close(master);
        close(slave);
    } else if (sink == Sink::full_device) {
        const int fd = open("/dev/full", O_WRONLY);
        if (fd < 0)
            return std::string("cannot open /dev/full: ") + std::strerror(errno);
        close(fd);
    } else if (sink == Sink::closed) {
        // A library loaded into every program (by LD_PRELOAD: faketime's,
        // for one) may open a file as the program starts, which takes the
        // lowest free descriptor, the closed standard output. A shell
        // started alike shows whether that happens here: it can copy its
        // standard output only if that is open. (Not ": >&1": dash does
        // nothing for a redirection of a descriptor onto itself.)
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, 1);
        char sh[] = "/bin/sh", c[] = "-c", copy[] = ": 2>/dev/null 3>&1";
        char* argv[] = {sh, c, copy, nullptr};
        pid_t pid;
        int status = -1;
        if (posix_spawn(&pid, sh, &actions, nullptr, argv, environ) == 0)
            waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
        if (status == 0) {
            const char* preload = std::getenv("LD_PRELOAD");
            return std::string("a program started with its standard output closed finds it "
                               "open: a library loaded into it opens a file first") +
                   (preload ? std::string(" (LD_PRELOAD=") + preload + ")" : std::string());
        }
    }
    return "";
}

// posix_spawn gives the child each argument as it is.
std::string quoted(const std::string& arg)
{
    return arg;
}

// Closed on exec, so that a child has only the ends it is given.
int make_pipe(int fds[2])
{
    return pipe2(fds, O_CLOEXEC);
}

// While on, children are started with files limited to 6000 bytes: more
// than the C library's first buffer of the table (4096 bytes), and less
// than the table. The child starts with SIGXFSZ's default action (see
// spawn), which ends a program at its first write past the limit unless it
// sees to that itself.
void limit_file_size(bool on)
{
    static rlimit saved;
    if (on) {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        limited.rlim_cur = 6000;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0) << std::strerror(errno);
    } else {
        setrlimit(RLIMIT_FSIZE, &saved);
    }
}

void open_device(Sink sink, int& out_read, int& out_write)
{
    if (sink == Sink::terminal || sink == Sink::hung_up_terminal) {
        termios raw{};
        cfmakeraw(&raw); // no "\n" to "\r\n": the bytes arrive as written
        EXPECT_EQ(openpty(&out_read, &out_write, nullptr, &raw, nullptr), 0);
        if (sink == Sink::hung_up_terminal) {
            close(out_read);
            out_read = -1;
        }
    } else if (sink == Sink::full_device) {
        out_write = open("/dev/full", O_WRONLY);
    }
}

// posix_spawn rather than fork: a forked child of a dynamically linked
// program hangs under qemu-i386.
Child spawn(const std::string& program, const std::vector<char*>& argv, int in, int out,
            int err, bool out_closed, int out_read)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    if (out_closed)
        posix_spawn_file_actions_addclose(&actions, 1);
    else
        posix_spawn_file_actions_adddup2(&actions, out, 1);
    if (out_read >= 0)
        posix_spawn_file_actions_addclose(&actions, out_read);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t default_signals;
    sigemptyset(&default_signals);
    sigaddset(&default_signals, SIGPIPE); // as a shell would start it
    sigaddset(&default_signals, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &default_signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ), 0)
        << program;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits SECONDS at most for the child's status, then kills it: false.
bool wait_for(Child child, int seconds, int& status)
{
    const timespec tick = {0, 10 * 1000 * 1000};
    for (int ticks = 0; ticks < seconds * 100; ticks++) {
        if (waitpid(child, &status, WNOHANG) == child)
            return true;
        nanosleep(&tick, nullptr);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
}

#endif

// The program's time limit, short enough to fail well inside CTest's
// limit for the whole test program, and long enough for an emulator's
// start on a busy machine.
const int seconds_to_exit = 30;

Result run(Sink sink, std::vector<std::string> args = {}, const std::string& input = "",
           Input from = Input::file)
{
    FILE* err = scratch_file();
    FILE* file = scratch_file();
    FILE* in = scratch_file();
    std::fputs(input.c_str(), in);
    std::rewind(in);
    std::fflush(nullptr);
    int in_read = fileno(in), in_write = -1;
    if (from == Input::open_pipe) {
        int fds[2];
        EXPECT_EQ(make_pipe(fds), 0);
        in_read = fds[0];
        in_write = fds[1];
    }

    int out_read = -1, out_write = -1;
    if (sink == Sink::pipe || sink == Sink::widowed_pipe) {
        int fds[2];
        EXPECT_EQ(make_pipe(fds), 0);
        out_read = fds[0];
        out_write = fds[1];
        if (sink == Sink::widowed_pipe) {
            close(out_read);
            out_read = -1;
        }
    } else if (sink == Sink::file || sink == Sink::file_too_large) {
        out_write = fileno(file);
    } else if (sink == Sink::terminal || sink == Sink::full_device ||
               sink == Sink::hung_up_terminal) {
        open_device(sink, out_read, out_write);
    }

    args.insert(args.begin(), std::begin(lj_table_command), std::end(lj_table_command));
    std::vector<std::string> words;
    std::vector<char*> argv;
    for (const auto& a : args)
        words.push_back(quoted(a));
    for (auto& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    const bool limited = sink == Sink::file_too_large;
    if (limited)
        limit_file_size(true);
    const Child child =
        spawn(args[0], argv, in_read, out_write, fileno(err), sink == Sink::closed, out_read);
    if (limited)
        limit_file_size(false);
    if (out_write >= 0 && out_write != fileno(file))
        close(out_write);
    if (in_write >= 0)
        close(in_read);

    Result result;
    if (out_read >= 0) {
        result.out = read_all(out_read);
        close(out_read);
    }
    result.status = -1;
    result.timed_out = child != -1 && !wait_for(child, seconds_to_exit, result.status);
    if (in_write >= 0)
        close(in_write);
    if (sink == Sink::file) {
        std::rewind(file);
        result.out = read_all(fileno(file));
    }
    std::rewind(err);
    result.err = read_all(fileno(err));
    std::fclose(err);
    std::fclose(file);
    std::fclose(in);
    return result;
}

// The table this processor must print: the golden table's 400 finite
// rows, after its own r = 0 row.
std::string golden()
{
    std::ifstream in(GOLDEN_TABLE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string table = text.str();
    return default_nan_row() + table.substr(table.find('\n') + 1);
}

bool exited_with(const Result& r, int code)
{
#ifdef _WIN32
    return r.status == code;
#else
    return WIFEXITED(r.status) && WEXITSTATUS(r.status) == code;
#endif
}

class TableTo : public testing::TestWithParam<Sink> {};

TEST_P(TableTo, IsTheGoldenTable)
{
    if (const std::string why = unavailable(GetParam()); !why.empty())
        GTEST_SKIP() << why;
    const Result r = run(GetParam());
    EXPECT_EQ(r.out, golden());
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(exited_with(r, 0));
}

INSTANTIATE_TEST_SUITE_P(Output, TableTo, testing::Values(Sink::pipe, Sink::file, Sink::terminal),
                         testing::PrintToStringParamName());

TEST(Inputs, AreIgnored)
{
    const Result r = run(Sink::pipe, {"--help", "-n", "5", "0.1"}, "1 2 3\n");
    EXPECT_EQ(r.out, golden());
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(exited_with(r, 0));
}

TEST(Inputs, AnOpenStandardInputIsNotWaitedFor)
{
    // As under a terminal, or "producer | lj_table" with a producer that
    // goes on: a program that read its input would wait for ever.
    const Result r = run(Sink::file, {}, "", Input::open_pipe);
    ASSERT_FALSE(r.timed_out) << "still running after " << seconds_to_exit
                              << " s with its standard input open: it waits for its input";
    EXPECT_EQ(r.out, golden());
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(exited_with(r, 0));
}

// A standard output that takes not all of the table, how it fails, and
// what the program must say.
struct Unwritable {
    Sink sink;
    const char* fails;
    const char* message;
};

void PrintTo(const Unwritable& u, std::ostream* os)
{
    PrintTo(u.sink, os);
}

class WriteErrorTo : public testing::TestWithParam<Unwritable> {};

TEST_P(WriteErrorTo, IsReportedOnceWithExitStatusOne)
{
    const Unwritable& u = GetParam();
    if (const std::string why = unavailable(u.sink); !why.empty())
        GTEST_SKIP() << why;
    const Result r = run(u.sink);
    EXPECT_EQ(r.err, u.message) << "when " << u.fails;
    EXPECT_TRUE(exited_with(r, 1)) << "status " << r.status << " when " << u.fails;
}

INSTANTIATE_TEST_SUITE_P(
    Output, WriteErrorTo,
    testing::Values(Unwritable{Sink::full_device, "every write fails",
                               "lj_table: write error: No space left on device\n"},
                    Unwritable{Sink::closed,
                               "standard output is closed, and the table waits in the buffer",
                               "lj_table: write error: Bad file descriptor\n"},
                    Unwritable{Sink::file_too_large,
                               "only the last write fails, the flush that follows the loop",
                               "lj_table: write error: File too large\n"},
                    Unwritable{Sink::hung_up_terminal,
                               "every write fails, each row's of its own as the line ends",
                               "lj_table: write error: Input/output error\n"}),
    testing::PrintToStringParamName());

TEST(WriteError, AReaderThatHasGoneEndsTheProgramQuietly)
{
    // Like "lj_table | head -n 1" once head has left.
    const Result r = run(Sink::widowed_pipe);
#ifdef _WIN32
    // No SIGPIPE: the failed write ends it, with status 1, as for any
    // table not all written.
    EXPECT_TRUE(exited_with(r, 1)) << "status " << r.status;
#else
    // The first write raises SIGPIPE, whose default action ends the
    // program at once.
    EXPECT_TRUE(WIFSIGNALED(r.status) && WTERMSIG(r.status) == SIGPIPE) << "status " << r.status;
#endif
    EXPECT_EQ(r.err, "");
}

} // namespace
