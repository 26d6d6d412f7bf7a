// The program as a user runs it: the bytes it writes, wherever standard
// output goes, and what it does when they cannot be written.

#include <csignal>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Where the child's standard output goes.
enum class Sink { pipe, file, terminal, full_device, closed };

void PrintTo(Sink sink, std::ostream* os)
{
    static const char* const names[] = {"Pipe", "File", "Terminal", "FullDevice", "Closed"};
    *os << names[static_cast<int>(sink)];
}

struct Result {
    std::string out; // what reached standard output (empty for the failing sinks)
    std::string err;
    int status; // as from waitpid
};

std::string read_all(int fd)
{
    std::string text;
    char buf[4096];
    ssize_t n;
    // A terminal's master side reports EIO once the child has gone.
    while ((n = read(fd, buf, sizeof buf)) > 0)
        text.append(buf, static_cast<std::size_t>(n));
    return text;
}

Result run(Sink sink, std::vector<std::string> args = {}, const std::string& input = "")
{
    FILE* err = std::tmpfile();
    FILE* file = std::tmpfile();
    FILE* in = std::tmpfile();
    std::fputs(input.c_str(), in);
    std::rewind(in);
    std::fflush(nullptr);

    int out_read = -1, out_write = -1;
    if (sink == Sink::pipe) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        out_read = fds[0];
        out_write = fds[1];
    } else if (sink == Sink::terminal) {
        termios raw{};
        cfmakeraw(&raw); // no "\n" to "\r\n": the bytes arrive as written
        EXPECT_EQ(openpty(&out_read, &out_write, nullptr, &raw, nullptr), 0);
    } else if (sink == Sink::file) {
        out_write = fileno(file);
    } else if (sink == Sink::full_device) {
        out_write = open("/dev/full", O_WRONLY);
    }

    args.insert(args.begin(), LJ_TABLE_PATH);
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid == 0) {
        signal(SIGPIPE, SIG_DFL); // as a shell would start it
        dup2(fileno(in), 0);
        dup2(fileno(err), 2);
        if (sink == Sink::closed)
            close(1);
        else
            dup2(out_write, 1);
        if (out_read >= 0)
            close(out_read);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (sink != Sink::file && out_write >= 0)
        close(out_write);

    Result result;
    if (out_read >= 0) {
        result.out = read_all(out_read);
        close(out_read);
    }
    waitpid(pid, &result.status, 0);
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

std::string golden()
{
    std::ifstream in(GOLDEN_TABLE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool exited_with(const Result& r, int code)
{
    return WIFEXITED(r.status) && WEXITSTATUS(r.status) == code;
}

class TableTo : public testing::TestWithParam<Sink> {};

TEST_P(TableTo, IsTheGoldenTable)
{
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

TEST(WriteError, IsReportedOnceWithExitStatusOne)
{
    const struct {
        Sink sink;
        const char* message;
    } cases[] = {
        {Sink::full_device, "lj_table: write error: No space left on device\n"},
        {Sink::closed, "lj_table: write error: Bad file descriptor\n"},
    };
    for (const auto& c : cases) {
        const Result r = run(c.sink);
        EXPECT_EQ(r.err, c.message);
        EXPECT_TRUE(exited_with(r, 1)) << c.message;
    }
}

TEST(WriteError, AReaderThatStopsEarlyEndsTheProgramQuietly)
{
    // Like "lj_table | head -n 1": read one row, then close the pipe.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        signal(SIGPIPE, SIG_DFL);
        dup2(fds[1], 1);
        close(fds[0]);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        execl(LJ_TABLE_PATH, LJ_TABLE_PATH, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char first[9];
    ASSERT_EQ(read(fds[0], first, sizeof first), static_cast<ssize_t>(sizeof first));
    EXPECT_EQ(std::string(first, sizeof first), "\t0\t-nan\n\t");
    close(fds[0]);
    int status;
    waitpid(pid, &status, 0);
    // Either every row fit in the pipe before it closed, or SIGPIPE ended
    // the program; it never reports the reader's exit as its own error.
    EXPECT_TRUE((WIFEXITED(status) && WEXITSTATUS(status) == 0) ||
                (WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE));
}

} // namespace
