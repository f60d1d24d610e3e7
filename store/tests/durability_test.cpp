#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/station.h"
#include "store/sysinfo.h"
#include "testsupport/datafile_fixture.h"

using DurabilityTest = DataFileTest;

namespace {
// Station number k: a bus node and k % 60 + 1 modules, every field telling k.
SysInfo stationNumber(int k) {
  SysInfo s;
  s.append(QStringLiteral("BN-%1").arg(k));
  for (int i = 0; i <= k % 60; ++i) s.append(QStringLiteral("M%1-%2").arg(k).arg(i));
  return s;
}
}  // namespace

// A child process stores station after station and reports each one through a pipe once the
// store has returned; the parent kills it with SIGKILL at some point and reopens the file: it
// must hold the last reported station or the one after it, whole.
TEST_F(DurabilityTest, AStoreSurvivesAKillOfTheWritingProcess) {
  write(basicSpec());
  for (int round = 0; round < 3; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      Store s;
      if (s.Open(dir.path(), QStringLiteral("72908")) != Store::OpenResult::Opened) _exit(2);
      for (int k = 0;; ++k) {
        station::storeFull(s, stationNumber(k));
        if (::write(fds[1], &k, sizeof k) != sizeof k) _exit(3);
      }
    }
    close(fds[1]);
    int last = -1, k = 0;
    const int stopAfter = 5 + round * 7;
    while (read(fds[0], &k, sizeof k) == sizeof k) {
      last = k;
      if (k >= stopAfter) {
        usleep(static_cast<useconds_t>(200 * round));  // kill at different moments
        kill(child, SIGKILL);
        break;
      }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The child may have reported more stores than were read before the kill: the last one it
    // reported is the last one in the pipe.
    while (read(fds[0], &k, sizeof k) == sizeof k) last = k;
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(last, stopAfter);

    ASSERT_EQ(store.Open(dir.path(), QStringLiteral("72908")), Store::OpenResult::Opened);
    SysInfo loaded;
    station::load(store, loaded);
    const bool isLast = loaded == stationNumber(last);
    const bool isNext = loaded == stationNumber(last + 1);
    EXPECT_TRUE(isLast || isNext) << "round " << round << ": " << loaded.count() << " entries";
    store.Close();
  }
}
