// The claim on the program's temporary folder and the clean-up at start: a
// folder whose run was killed goes, anything a live run holds or that is
// not plainly the program's own stays. Locks are taken and checked with
// util-linux's flock(1), so the claim is seen to be the lock that tool and
// the kernel know.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "app/shell/OwnedFolder.h"
#include "app/testing/SkipOutsideCi.h"

namespace {

const QString kPrefix = QStringLiteral("Tessaro");

// Whether flock(1) finds the file's lock taken.
bool lockTaken(const QString& file)
{
    QProcess probe;
    probe.start(QStringLiteral("flock"), {QStringLiteral("--nonblock"), file, QStringLiteral("true")});
    probe.waitForFinished(90000);
    return probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 1;
}

// A process of its own that holds the lock of `file` until it is killed.
std::unique_ptr<QProcess> holdLock(const QString& file)
{
    auto holder = std::make_unique<QProcess>();
    holder->start(QStringLiteral("flock"),
                  {QStringLiteral("--no-fork"), file, QStringLiteral("sleep"), QStringLiteral("600")});
    return holder;
}

bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

}  // namespace

class TestOwnedFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("flock")).isEmpty())
            TS_SKIP_OUTSIDE_CI("flock(1) of util-linux is not installed");
    }

    void claimIsAnExclusiveLock()
    {
        QTemporaryDir folder;
        const QString lock = folder.filePath(QString::fromLatin1(ownedfolder::kLockName));
        {
            ownedfolder::Claim claim(folder.path());
            QVERIFY(claim.held());
            QVERIFY(QFile::exists(lock));
            QVERIFY(lockTaken(lock));
            // A second claim of the same folder, even by this process, fails.
            ownedfolder::Claim again(folder.path());
            QVERIFY(!again.held());
        }
        QVERIFY(!lockTaken(lock));
        // A folder that is not there cannot be claimed.
        ownedfolder::Claim missing(folder.filePath(QStringLiteral("gone")));
        QVERIFY(!missing.held());
    }

    // Each row is one entry of the temporary folder; "removed" says whether
    // the clean-up takes it.
    void cleanUp_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");

        QTest::newRow("run killed") << "killed" << "Tessaro-a1B2c3" << true;
        QTest::newRow("run ended, claim let go") << "released" << "Tessaro-Zz9yX8" << true;
        QTest::newRow("run killed, links inside") << "killed with links" << "Tessaro-lnk001" << true;
        QTest::newRow("another live run") << "live" << "Tessaro-live01" << false;
        QTest::newRow("this run") << "claimed here" << "Tessaro-here01" << false;
        QTest::newRow("no lock file") << "unclaimed" << "Tessaro-nolock" << false;
        QTest::newRow("lock file is a link") << "lock is a link" << "Tessaro-lnklck" << false;
        QTest::newRow("link to a killed run's folder") << "link to killed" << "Tessaro-symlnk" << false;
        QTest::newRow("a file by that name") << "file" << "Tessaro-afile1" << false;
        QTest::newRow("five characters") << "killed" << "Tessaro-abcde" << false;
        QTest::newRow("seven characters") << "killed" << "Tessaro-abcdefg" << false;
        QTest::newRow("other case") << "killed" << "tessaro-abcdef" << false;
        QTest::newRow("other program") << "killed" << "Tessara-abcdef" << false;
        QTest::newRow("not letters or digits") << "killed" << "Tessaro-ab.d_f" << false;
        if (getuid() == 0)
            QTest::newRow("another user's") << "other user" << "Tessaro-nobody" << false;
    }

    void cleanUp()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, removed);

        QTemporaryDir tmp;
        QTemporaryDir elsewhere;
        const QDir parent(tmp.path());
        const QString path = parent.filePath(name);
        const QString lock = QDir(path).filePath(QString::fromLatin1(ownedfolder::kLockName));
        // Outside the temporary folder: must survive whatever happens inside.
        const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("keep"));
        QVERIFY(touch(outside));

        std::unique_ptr<QProcess> holder;
        std::unique_ptr<ownedfolder::Claim> claim;
        if (kind == QLatin1String("file")) {
            QVERIFY(touch(path));
        } else if (kind == QLatin1String("link to killed")) {
            // The folder it points to would go if it sat here by that name.
            const QString target = QDir(elsewhere.path()).filePath(QStringLiteral("Tessaro-target"));
            QVERIFY(QDir().mkpath(target));
            QVERIFY(touch(QDir(target).filePath(QString::fromLatin1(ownedfolder::kLockName))));
            QVERIFY(QFile::link(target, path));
        } else {
            QVERIFY(QDir().mkpath(path));
            QVERIFY(touch(QDir(path).filePath(QStringLiteral("installer.bin"))));
            if (kind == QLatin1String("lock is a link")) {
                QVERIFY(QFile::link(outside, lock));
            } else if (kind != QLatin1String("unclaimed")) {
                QVERIFY(touch(lock));
            }
            if (kind == QLatin1String("killed with links")) {
                QVERIFY(QFile::link(outside, QDir(path).filePath(QStringLiteral("to-file"))));
                QVERIFY(QFile::link(elsewhere.path(), QDir(path).filePath(QStringLiteral("to-folder"))));
            }
            if (kind == QLatin1String("live") || kind.startsWith(QLatin1String("killed"))) {
                holder = holdLock(lock);
                QTRY_VERIFY_WITH_TIMEOUT(lockTaken(lock), 90000);
                if (kind != QLatin1String("live")) {
                    holder->kill();
                    QVERIFY(holder->waitForFinished(90000));
                    QVERIFY(!lockTaken(lock));
                }
            } else if (kind == QLatin1String("claimed here") || kind == QLatin1String("released")) {
                claim = std::make_unique<ownedfolder::Claim>(path);
                QVERIFY(claim->held());
                if (kind == QLatin1String("released"))
                    claim.reset();
            } else if (kind == QLatin1String("other user")) {
                QCOMPARE(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
            }
        }

        const QStringList gone = ownedfolder::removeAbandoned(tmp.path(), kPrefix);

        QCOMPARE(gone, removed ? QStringList{path} : QStringList{});
        QFileInfo after(path);
        QCOMPARE(after.exists() || after.isSymLink(), !removed);
        QVERIFY(QFile::exists(outside));
        QVERIFY(QFileInfo(elsewhere.path()).isDir());
        if (kind == QLatin1String("link to killed")) {
            QVERIFY(after.isSymLink());
            QVERIFY(QFile::exists(QDir(elsewhere.path()).filePath(QStringLiteral("Tessaro-target/"))
                                  + QString::fromLatin1(ownedfolder::kLockName)));
        }
        if (kind == QLatin1String("live"))
            QVERIFY(lockTaken(lock));
    }

    void cleanUpOfAMissingFolderRemovesNothing()
    {
        QTemporaryDir tmp;
        QCOMPARE(ownedfolder::removeAbandoned(QDir(tmp.path()).filePath(QStringLiteral("none")), kPrefix),
                 QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestOwnedFolder)
#include "tst_ownedfolder.moc"
