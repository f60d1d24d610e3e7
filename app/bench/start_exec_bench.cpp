// The start as a user meets it, from exec to the first drawn full station: the real program
// (its start clock, app/startclock.h, answers the disclaimer as soon as it is painted and
// reports the time to the first paint of the station picture), on the display it is given
// (DISPLAY: an X server with a window manager), against a process of its own that opens the
// same data file and decodes the station's pictures serially with libpng (start_reference).
// Both are started the same way, their clocks running from right before their exec, in paired
// rounds; the figure is the median of the per-round ratios. Target at most 0.9, 1.0 on two
// usable cores or fewer.
// With LARGE_WORKDIR (a data file of a large catalogue, the same station in its working
// configuration), each round also starts the program and the reference there, and the start
// with the large catalogue against the start in WORKDIR is a figure of its own: target at most
// 1.15, the start not growing with the rows of the catalogue.
//   app_start_exec_bench PROGRAM REFERENCE WORKDIR [ROUNDS [LARGE_WORKDIR]]
// WORKDIR holds the data file "Tavrix.dat" with the full station; the program's settings go to
// a directory of their own. Exits with 1 when a target is missed, 2 when a run fails.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "base/execclock.h"
#include "picture/decodepool.h"
#include "testsupport/benchreport.h"

extern char** environ;

namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::exit(2);
}

// Runs program in dir with the report file and the settings directory in its environment,
// its clock taken in the child right before the exec; answers the reported milliseconds.
double timedRun(const std::string& program, const QString& dir, const QString& report,
                const QString& config) {
  QFile::remove(report);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("TAVRIX_", 0) == 0 || entry.rfind("XDG_CONFIG_HOME=", 0) == 0) continue;
    env.push_back(entry);
  }
  env.push_back("TAVRIX_START_REPORT=" + report.toStdString());
  env.push_back("XDG_CONFIG_HOME=" + config.toStdString());
  env.push_back(std::string(execclock::kVariable) + "=");
  const std::size_t clockEntry = env.size() - 1;
  env[clockEntry].append(24, '0');  // room for the clock, written in the child
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string where = dir.toStdString();
  std::string path = program;
  char* argv[] = {path.data(), nullptr};
  char* clockText = env[clockEntry].data() + std::string(execclock::kVariable).size() + 1;

  const pid_t child = fork();
  if (child < 0) fail("fork failed");
  if (child == 0) {
    if (chdir(where.c_str()) != 0) _exit(127);
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
    }
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    unsigned long long ns = static_cast<unsigned long long>(t.tv_sec) * 1000000000ULL +
                            static_cast<unsigned long long>(t.tv_nsec);
    char digits[24];
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + ns % 10);
      ns /= 10;
    } while (ns);
    for (int i = 0; i < n; ++i) clockText[i] = digits[n - 1 - i];
    clockText[n] = '\0';
    execve(path.c_str(), argv, envp.data());
    _exit(127);
  }
  // A run that does not end within 30 s has hung (a box nobody answers).
  int status = 0;
  for (int waited = 0;; waited += 10) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (waited > 30000) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      fail(program + " did not end within 30 s");
    }
    usleep(10000);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    fail(program + " ended with status " + std::to_string(status));
  QFile file(report);
  if (!file.open(QIODevice::ReadOnly)) fail(program + " reported no time");
  bool ok = false;
  const double ms = file.readAll().trimmed().toDouble(&ok);
  if (!ok || ms <= 0) fail(program + " reported no valid time");
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4)
    fail("usage: app_start_exec_bench PROGRAM REFERENCE WORKDIR [ROUNDS [LARGE_WORKDIR]]");
  const std::string program = argv[1], reference = argv[2];
  const QString dir = QDir(QString::fromLocal8Bit(argv[3])).absolutePath();
  const QString large = argc > 5 ? QDir(QString::fromLocal8Bit(argv[5])).absolutePath() : QString();
  for (const QString& d : {dir, large})
    if (!d.isEmpty() && !QFile::exists(QDir(d).filePath(QStringLiteral("Tavrix.dat"))))
      fail("no data file in " + d.toStdString());
  const int rounds = std::max(argc > 4 ? std::atoi(argv[4]) : 0, benchreport::kMinRounds);
  if (qEnvironmentVariableIsEmpty("DISPLAY")) fail("no DISPLAY to start the program on");
  QTemporaryDir scratch;
  const QString report = scratch.filePath(QStringLiteral("start.ms"));
  const QString config = scratch.filePath(QStringLiteral("config"));

  // One start of each first, untimed: the caches of the disk, the fonts and the program's
  // first settings.
  timedRun(program, dir, report, config);
  timedRun(reference, dir, report, config);
  if (!large.isEmpty()) {
    timedRun(program, large, report, config);
    timedRun(reference, large, report, config);
  }
  std::vector<double> programMs, referenceMs, ratios, largeMs, largeReferenceMs, growth;
  for (int r = 0; r < rounds; ++r) {
    programMs.push_back(timedRun(program, dir, report, config));
    referenceMs.push_back(timedRun(reference, dir, report, config));
    ratios.push_back(programMs.back() / referenceMs.back());
    if (large.isEmpty()) continue;
    largeMs.push_back(timedRun(program, large, report, config));
    largeReferenceMs.push_back(timedRun(reference, large, report, config));
    growth.push_back(largeMs.back() / programMs.back());
  }
  std::printf(
      "Paired rounds (%d), median times from exec: the program to the first drawn full station "
      "%.1f ms, opening the data file + libpng serial decoding %.1f ms\n",
      rounds, benchreport::medianOf(programMs), benchreport::medianOf(referenceMs));
  benchreport::info("start from exec to the first drawn full station, ms",
                    benchreport::medianOf(programMs), "%.1f");
  benchreport::info("open + libpng serial decoding from exec, ms",
                    benchreport::medianOf(referenceMs), "%.1f");
  const bool small = DecodePool::usableCores() <= 2;
  bool ok = benchreport::result(
      "start from exec to the first drawn full station under X / (open + libpng serial "
      "decoding, a process of its own)",
      benchreport::medianOf(ratios), small ? 1.0 : 0.9);
  if (!large.isEmpty()) {
    benchreport::info("start from exec with the large catalogue, ms",
                      benchreport::medianOf(largeMs), "%.1f");
    benchreport::info("open + libpng serial decoding from exec with the large catalogue, ms",
                      benchreport::medianOf(largeReferenceMs), "%.1f");
    ok = benchreport::result("start from exec with the large catalogue / with the sample",
                             benchreport::medianOf(growth), 1.15) &&
         ok;
  }
  return ok ? 0 : 1;
}
