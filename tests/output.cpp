// SPDX-License-Identifier: MIT
// The program as a user runs it: the bytes it writes, wherever standard
// output goes, what it does when they cannot be written, and that its
// arguments and its standard input change nothing.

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
#include <poll.h>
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

// The child's standard input. A file with text holds a line that a
// program taking input might parse. The null device is what a service
// manager gives, or "< /dev/null". An open pipe is one whose writer the
// test keeps open until the child has exited, as "producer | lj_table"
// with a producer that goes on. A terminal is one with nothing typed,
// whose other end the test keeps open: a program that read it would wait
// for good. A closed one is what a parent that closed its own leaves. The
// empty file is what the other tests give.
enum class Input { empty_file, text_file, null_device, open_pipe, terminal, closed };

void PrintTo(Input from, std::ostream* os)
{
    static const char* const names[] = {"EmptyFile", "FileWithText", "NullDevice",
                                        "OpenPipe",  "Terminal",     "Closed"};
    *os << names[static_cast<int>(from)];
}

struct Result {
    std::string out; // what reached standard output (empty for the failing sinks)
    std::string err;
    int status;     // as from waitpid; on Windows the exit status itself
    bool timed_out; // the child was killed, still running at its time limit
    long writes;    // the write calls of the child and all it reaped, or -1 (see write_calls)
    // The status flags (O_NONBLOCK among them) of the open file
    // descriptions the child got as its standard input and output, before
    // it started and after it ended (see status_flags).
    int in_flags_before, in_flags_after;
    int out_flags_before, out_flags_after;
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

std::string unavailable(Input from)
{
    if (from == Input::terminal)
        return "Windows has no pseudo-terminal to give the child as its standard input";
    return "";
}

// The C library's spawn joins the arguments into one command line, which
// the child splits again: an argument with a blank, or none at all, is
// quoted.
std::string quoted(const std::string& arg)
{
    return !arg.empty() && arg.find_first_of(" \t") == std::string::npos ? arg
                                                                         : "\"" + arg + "\"";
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

int open_null_device()
{
    return _open("NUL", _O_RDONLY | _O_BINARY);
}

void open_terminal(int& /* master */, int& /* slave */) {} // never: unavailable

// Windows has no status flags of an open file: its pipes and files have no
// O_NONBLOCK for a child to leave set.
int status_flags(int /* fd */)
{
    return 0;
}

// wine runs a Windows program in a process of its own, whose writes the
// kernel counts apart.
long write_calls()
{
    return -1;
}

// The child inherits the parent's descriptors 0, 1 and 2, so the parent
// puts the child's there for the moment of the spawn; -1 leaves one closed.
Child spawn(const std::string& program, const std::vector<char*>& argv, int in, int out,
            int err, bool /* sigpipe_ignored: no SIGPIPE */)
{
    // In text mode, as a shell gives them: Windows starts a child's
    // standard descriptors so, and under wine the child takes the mode over
    // with them. The parent reads its own, binary, copies.
    const int saved[3] = {_dup(0), _dup(1), _dup(2)};
    if (in < 0)
        _close(0);
    else
        _dup2(in, 0);
    _dup2(err, 2);
    _setmode(2, _O_TEXT);
    if (out < 0) {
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
// Meanwhile it reads what the child writes to the pipe OUT_READ (-1: none),
// as a reader would, into OUT.
bool wait_for(Child child, int seconds, int& status, int out_read, std::string& out)
{
    const HANDLE process = reinterpret_cast<HANDLE>(child);
    const HANDLE pipe =
        out_read >= 0 ? reinterpret_cast<HANDLE>(_get_osfhandle(out_read)) : nullptr;
    const ULONGLONG deadline = GetTickCount64() + seconds * 1000ULL;
    bool exited;
    while (!(exited = WaitForSingleObject(process, 10) == WAIT_OBJECT_0) &&
           GetTickCount64() < deadline) {
        char buf[4096];
        DWORD ready = 0;
        while (pipe && PeekNamedPipe(pipe, nullptr, 0, nullptr, &ready, nullptr) && ready > 0) {
            const int n = _read(out_read, buf, ready < sizeof buf ? ready : sizeof buf);
            if (n <= 0)
                break;
            out.append(buf, static_cast<std::size_t>(n));
        }
    }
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

std::string no_terminal()
{
    int master, slave;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return std::string("no pseudo-terminal: openpty fails (") + std::strerror(errno) +
               "), as where /dev/pts is not a devpts file system";
    close(master);
    close(slave);
    return "";
}

// A library loaded into every program (by LD_PRELOAD: faketime's, for
// one) may open a file as the program starts, which takes the lowest free
// descriptor, the closed one, FD. A shell started alike shows whether that
// happens here: it can copy the descriptor only if that is open. (Not
// ": >&1": dash does nothing for a redirection of a descriptor onto
// itself.)
std::string opened_once_closed(int fd, const char* what)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fd);
    std::string copy = ": 2>/dev/null 3>&" + std::to_string(fd);
    char sh[] = "/bin/sh", c[] = "-c";
    char* argv[] = {sh, c, copy.data(), nullptr};
    pid_t pid;
    int status = -1;
    if (posix_spawn(&pid, sh, &actions, nullptr, argv, environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0)
        return "";
    const char* preload = std::getenv("LD_PRELOAD");
    return std::string("a program started with its ") + what +
           " closed finds it open: a library loaded into it opens a file first" +
           (preload ? std::string(" (LD_PRELOAD=") + preload + ")" : std::string());
}

// Why this machine cannot give the child that standard output, or "" when
// it can; a test that needs it is skipped, saying why.
std::string unavailable(Sink sink)
{
    if (sink == Sink::terminal || sink == Sink::hung_up_terminal)
        return no_terminal();
    if (sink == Sink::full_device) {
        const int fd = open("/dev/full", O_WRONLY);
        if (fd < 0)
            return std::string("cannot open /dev/full: ") + std::strerror(errno);
        close(fd);
    } else if (sink == Sink::closed) {
        return opened_once_closed(1, "standard output");
    }
    return "";
}

// The same for that standard input.
std::string unavailable(Input from)
{
    if (from == Input::terminal)
        return no_terminal();
    if (from == Input::closed)
        return opened_once_closed(0, "standard input");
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

// A pseudo-terminal, both ends closed on exec, so that the child has only
// the end it is given. TERMIOS null: a terminal as a shell gives it.
void open_terminal(int& master, int& slave, const termios* settings = nullptr)
{
    EXPECT_EQ(openpty(&master, &slave, nullptr, settings, nullptr), 0);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);
}

void open_device(Sink sink, int& out_read, int& out_write)
{
    if (sink == Sink::terminal || sink == Sink::hung_up_terminal) {
        termios raw{};
        cfmakeraw(&raw); // no "\n" to "\r\n": the bytes arrive as written
        open_terminal(out_read, out_write, &raw);
        if (sink == Sink::hung_up_terminal) {
            close(out_read);
            out_read = -1;
        }
    } else if (sink == Sink::full_device) {
        out_write = open("/dev/full", O_WRONLY);
    }
}

int open_null_device()
{
    return open("/dev/null", O_RDONLY | O_CLOEXEC);
}

// -1 for a closed descriptor.
int status_flags(int fd)
{
    return fcntl(fd, F_GETFL);
}

// The kernel's count of this process's write calls (syscw), to which it
// adds those of each child it reaps, and theirs of their own children: a
// child's are what the count gains from before it starts to after it is
// reaped, the test writing nothing meanwhile. -1 where the kernel does not
// count (no /proc, or no task I/O accounting).
long write_calls()
{
    std::ifstream io("/proc/self/io");
    std::string name;
    long count;
    while (io >> name >> count)
        if (name == "syscw:")
            return count;
    return -1;
}

// posix_spawn rather than fork: a forked child of a dynamically linked
// program hangs under qemu-i386. A descriptor of -1 leaves that one closed.
// The child starts with SIGPIPE's default action, as a shell would start
// it, or with SIGPIPE ignored, as a caller that ignores it does (a server,
// say): an ignored signal stays so across exec, and the test ignores it
// for the moment of the spawn.
Child spawn(const std::string& program, const std::vector<char*>& argv, int in, int out,
            int err, bool sigpipe_ignored)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (in < 0)
        posix_spawn_file_actions_addclose(&actions, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    if (out < 0)
        posix_spawn_file_actions_addclose(&actions, 1);
    else
        posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t default_signals;
    sigemptyset(&default_signals);
    if (!sigpipe_ignored)
        sigaddset(&default_signals, SIGPIPE);
    sigaddset(&default_signals, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &default_signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    struct sigaction ignore = {}, saved = {};
    ignore.sa_handler = SIG_IGN;
    if (sigpipe_ignored)
        sigaction(SIGPIPE, &ignore, &saved);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ), 0)
        << program;
    if (sigpipe_ignored)
        sigaction(SIGPIPE, &saved, nullptr);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits SECONDS at most for the child's status, then kills it: false.
// Meanwhile it reads what the child writes to OUT_READ (-1: none), as a
// reader would, into OUT.
bool wait_for(Child child, int seconds, int& status, int out_read, std::string& out)
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const time_t deadline = now.tv_sec + seconds;
    for (; now.tv_sec < deadline; clock_gettime(CLOCK_MONOTONIC, &now)) {
        if (waitpid(child, &status, WNOHANG) == child)
            return true;
        // 10 ms, or until there is something to read (poll passes over -1).
        pollfd ready = {out_read, POLLIN, 0};
        char buf[4096];
        if (poll(&ready, 1, 10) > 0 && (ready.revents & POLLIN)) {
            const ssize_t n = read(out_read, buf, sizeof buf);
            if (n > 0)
                out.append(buf, static_cast<std::size_t>(n));
        }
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

// The line that the child finds in its standard input file: what a
// program that took input might parse.
const char* const input_text = "0.38 1 2\n";

Result run(Sink sink, std::vector<std::string> args = {}, Input from = Input::empty_file,
           bool sigpipe_ignored = false)
{
    FILE* err = scratch_file();
    FILE* file = scratch_file();
    FILE* in = scratch_file();
    if (from == Input::text_file)
        std::fputs(input_text, in);
    std::rewind(in);
    std::fflush(nullptr);
    // The child's standard input, and the other end of it (a pipe's writer,
    // a terminal's master) that the test holds until the child has exited.
    int in_read = fileno(in), in_other = -1;
    if (from == Input::open_pipe) {
        int fds[2];
        EXPECT_EQ(make_pipe(fds), 0);
        in_read = fds[0];
        in_other = fds[1];
    } else if (from == Input::terminal) {
        open_terminal(in_other, in_read);
    } else if (from == Input::null_device) {
        in_read = open_null_device();
        EXPECT_GE(in_read, 0) << "cannot open the null device: " << std::strerror(errno);
    } else if (from == Input::closed) {
        in_read = -1;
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

    Result result;
    result.in_flags_before = status_flags(in_read);
    result.out_flags_before = status_flags(out_write);
    const long writes_before = write_calls();
    const bool limited = sink == Sink::file_too_large;
    if (limited)
        limit_file_size(true);
    const Child child = spawn(args[0], argv, in_read, out_write, fileno(err), sigpipe_ignored);
    if (limited)
        limit_file_size(false);

    // The test holds its own descriptors of the child's standard input and
    // output until the child has gone, to read their status flags then. A
    // pipe's or a terminal's reader sees no end meanwhile, so the test
    // reads what the child writes as it waits.
    result.status = -1;
    result.timed_out =
        child != -1 && !wait_for(child, seconds_to_exit, result.status, out_read, result.out);
    const long writes_after = write_calls();
    result.writes = writes_before < 0 || writes_after < 0 ? -1 : writes_after - writes_before;
    result.in_flags_after = status_flags(in_read);
    result.out_flags_after = status_flags(out_write);
    if (out_write >= 0 && out_write != fileno(file))
        close(out_write);
    if (in_read >= 0 && in_read != fileno(in))
        close(in_read);
    if (in_other >= 0)
        close(in_other);
    if (out_read >= 0) {
        result.out += read_all(out_read);
        close(out_read);
    }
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

// A run that must print the table: the golden table, nothing on standard
// error, status 0, and the child's standard input and output left with the
// status flags it got them with. A terminal left non-blocking, for one,
// fails the next program that reads it, with EAGAIN.
void expect_table(const Result& r)
{
    EXPECT_FALSE(r.timed_out) << "still running after " << seconds_to_exit << " s";
    EXPECT_EQ(r.out, golden());
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(exited_with(r, 0)) << "status " << r.status;
    EXPECT_EQ(r.out_flags_after, r.out_flags_before)
        << "the status flags of its standard output, after it ended and before it started: "
           "is O_NONBLOCK left set?";
    EXPECT_EQ(r.in_flags_after, r.in_flags_before)
        << "the status flags of its standard input, after it ended and before it started: "
           "is O_NONBLOCK left set?";
}

class TableTo : public testing::TestWithParam<Sink> {};

TEST_P(TableTo, IsTheGoldenTable)
{
    if (const std::string why = unavailable(GetParam()); !why.empty())
        GTEST_SKIP() << why;
    expect_table(run(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Output, TableTo, testing::Values(Sink::pipe, Sink::file, Sink::terminal),
                         testing::PrintToStringParamName());

// An argument list a user might type, and a name for its case.
struct Arguments {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const Arguments& a, std::ostream* os)
{
    *os << a.name;
}

class ArgumentList : public testing::TestWithParam<Arguments> {};

TEST_P(ArgumentList, IsIgnored)
{
    expect_table(run(Sink::pipe, GetParam().args));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ArgumentList,
    testing::Values(Arguments{"Version", {"--version"}}, Arguments{"Help", {"--help"}},
                    Arguments{"ShortHelp", {"-h"}}, Arguments{"WindowsHelp", {"/?"}},
                    Arguments{"Dash", {"-"}}, Arguments{"DoubleDash", {"--"}},
                    Arguments{"Empty", {""}}, Arguments{"OptionWithValue", {"-n", "5"}},
                    Arguments{"LongOptionWithValue", {"--sigma=0.34"}},
                    Arguments{"Number", {"0.38"}},
                    Arguments{"Several", {"--help", "-n", "5", "0.1"}}),
    testing::PrintToStringParamName());

class StandardInput : public testing::TestWithParam<Input> {};

TEST_P(StandardInput, IsNeverRead)
{
    if (const std::string why = unavailable(GetParam()); !why.empty())
        GTEST_SKIP() << why;
    const Result r = run(Sink::file, {}, GetParam());
    ASSERT_FALSE(r.timed_out) << "still running after " << seconds_to_exit
                              << " s: it waits for its input";
    expect_table(r);
}

INSTANTIATE_TEST_SUITE_P(Inputs, StandardInput,
                         testing::Values(Input::text_file, Input::null_device, Input::open_pipe,
                                         Input::terminal, Input::closed),
                         testing::PrintToStringParamName());

// A standard output that takes not all of the table, how it fails, and
// what the program must say; whether the child starts with SIGPIPE
// ignored, and the most write calls it may make (0: not counted).
struct Unwritable {
    Sink sink;
    const char* fails;
    const char* message;
    bool sigpipe_ignored = false;
    long most_writes = 0;
};

void PrintTo(const Unwritable& u, std::ostream* os)
{
    PrintTo(u.sink, os);
    if (u.sigpipe_ignored)
        *os << "SigpipeIgnored";
}

class WriteErrorTo : public testing::TestWithParam<Unwritable> {};

TEST_P(WriteErrorTo, IsReportedOnceWithExitStatusOne)
{
    const Unwritable& u = GetParam();
    if (const std::string why = unavailable(u.sink); !why.empty())
        GTEST_SKIP() << why;
#ifdef _WIN32
    if (u.sigpipe_ignored)
        GTEST_SKIP() << "Windows has no SIGPIPE to ignore; there, a reader that has gone is "
                        "WriteError.AReaderThatHasGoneEndsTheProgramQuietly's case";
#endif
    const Result r = run(u.sink, {}, Input::empty_file, u.sigpipe_ignored);
    EXPECT_EQ(r.err, u.message) << "when " << u.fails;
    EXPECT_TRUE(exited_with(r, 1)) << "status " << r.status << " when " << u.fails;
    if (u.most_writes > 0) {
        // Checked last, so that a skip here leaves the checks above made.
        if (r.writes < 0)
            GTEST_SKIP() << "the write calls are not counted: the kernel's count (syscw in "
                            "/proc/self/io) cannot be read here";
        EXPECT_LE(r.writes, u.most_writes)
            << "write calls when " << u.fails << ": it goes on after the first that fails";
    }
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
                    // The first row's write, where the program stops, and the
                    // message's, not one for each of the 401 rows. The bound
                    // leaves room for an emulator's own writes (qemu-user, the
                    // time limit's shell), as write_calls does on a pipe.
                    Unwritable{Sink::hung_up_terminal,
                               "every write fails, each row's of its own as the line ends",
                               "lj_table: write error: Input/output error\n", false, 20},
                    Unwritable{Sink::widowed_pipe,
                               "the reader has gone, and SIGPIPE is ignored, so the write fails",
                               "lj_table: write error: Broken pipe\n", true}),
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
