#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <pthread.h>

#include <system_error>
#include <thread>

#include "base/commanderror.h"
#include "store/keyderivation.h"
#include "testsupport/datafile_fixture.h"

namespace {

QByteArray openSslPbkdf2(const QByteArray& password, const QByteArray& salt, int iterations,
                         int length) {
  QByteArray out(length, '\0');
  EXPECT_EQ(PKCS5_PBKDF2_HMAC_SHA1(password.constData(), static_cast<int>(password.size()),
                                   reinterpret_cast<const unsigned char*>(salt.constData()),
                                   static_cast<int>(salt.size()), iterations, length,
                                   reinterpret_cast<unsigned char*>(out.data())),
            1);
  return out;
}

}  // namespace

// The derivation gives OpenSSL's bytes: passwords shorter and longer than a hash block, one
// block and more, a last block cut short.
TEST(KeyDerivation, GivesTheBytesOfOpenSsl) {
  struct Case {
    QByteArray password;
    QByteArray salt;
    int iterations;
    int length;
  };
  const Case cases[] = {
      {"72908", QByteArray(16, '\x01'), 1, 20},
      {"72908", QByteArray::fromHex("00ff10203040506070809aabbccddeef"), 2, 32},
      {"", QByteArray(16, '\0'), 3, 32},
      {QByteArray(64, 'p'), "salt", 100, 45},
      {QByteArray(200, 'q'), QByteArray(16, '\x7f'), 1000, 32},
      {QStringLiteral("wachtwoord \u00e9\u20ac").toUtf8(), QByteArray(16, 'z'), 64000, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password.toStdString() + " / " + std::to_string(c.iterations));
    EXPECT_EQ(keyderivation::pbkdf2Sha1(c.password, c.salt, c.iterations, c.length).toHex(),
              openSslPbkdf2(c.password, c.salt, c.iterations, c.length).toHex());
  }
}

// Where no thread can be started (here: every new thread asks for a stack larger than the
// address space), the blocks are derived on the calling thread, to the same bytes, and a data
// file still opens.
class NoThreads {
 public:
  NoThreads() {
    pthread_getattr_default_np(&saved_);
    pthread_attr_t huge;
    pthread_attr_init(&huge);
    pthread_attr_setstacksize(&huge, std::size_t{1} << 50);
    pthread_setattr_default_np(&huge);
    pthread_attr_destroy(&huge);
  }
  ~NoThreads() {
    pthread_setattr_default_np(&saved_);
    pthread_attr_destroy(&saved_);
  }
  NoThreads(const NoThreads&) = delete;
  NoThreads& operator=(const NoThreads&) = delete;

 private:
  pthread_attr_t saved_;
};

using KeyedOpenTest = DataFileTest;

TEST_F(KeyedOpenTest, WithoutThreadsTheKeyIsDerivedOnTheCallingThread) {
  openWith(basicSpec());
  store.Close();
  const NoThreads noThreads;
  EXPECT_THROW(std::thread([] {}).join(), std::system_error);  // none can be started
  EXPECT_EQ(keyderivation::pbkdf2Sha1("72908", QByteArray(16, 's'), 50, 45).toHex(),
            openSslPbkdf2("72908", QByteArray(16, 's'), 50, 45).toHex());
  EXPECT_EQ(store.Open(dir.path(), basicSpec().password), Store::OpenResult::Opened);
  EXPECT_TRUE(store.catalogue().LookupType(QStringLiteral("DI8")));
}

// Files keyed with passwords of every kind open; a password that is one character off still
// fails with the database's message.
TEST_F(KeyedOpenTest, FilesWithAnyPasswordOpenAndAWrongOneFails) {
  const QString passwords[] = {QStringLiteral("72908"), QStringLiteral("x"),
                               QString(100, QLatin1Char('l')),
                               QStringLiteral("sl\u00f6tel \u20ac 'quote'")};
  for (const QString& password : passwords) {
    SCOPED_TRACE(password.toStdString());
    datafile::Contents contents = basicSpec();
    contents.password = password;
    QFile::remove(dir.filePath(Store::dataFileName()));
    openWith(contents);
    EXPECT_TRUE(store.catalogue().LookupType(QStringLiteral("DI8")));
    store.Close();
    try {
      store.Open(dir.path(), password + QLatin1Char('1'));
      ADD_FAILURE() << "Open succeeded";
    } catch (const CommandError& e) {
      EXPECT_EQ(e.text(), QStringLiteral("file is encrypted or is not a database"));
    }
    EXPECT_FALSE(store.isOpen());
  }
}
