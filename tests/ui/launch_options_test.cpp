/*
 * Tests the launch option reader. Each case builds a fresh QCommandLineParser, registers the
 * options with add_launch_options, parses a program name plus the test's arguments, and passes the
 * parser to read_launch_options. The result is a variant that holds either the LaunchOptions read
 * or a message string. The tests check which alternative comes back and, for a refusal, that the
 * message starts with the offending option's name.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ui/window/launch_options.h"

namespace zorvane::ui {
namespace {

// args is taken by value so the program name can be prepended without changing the caller's list.
// QCommandLineParser treats the first entry as the program and skips it.
std::variant<LaunchOptions, QString> launch(QStringList args) {
  QCommandLineParser parser;
  add_launch_options(parser);
  args.prepend(QStringLiteral("zorvane"));
  // Every case here must get past the parser itself, so each refusal checked below comes from
  // read_launch_options. If parsing fails, the failure is reported but the read still runs.
  EXPECT_TRUE(parser.parse(args)) << parser.errorText().toStdString();
  return read_launch_options(parser);
}

TEST(LaunchOptions, NothingGivenMeansTheDefaults) {
  const auto read = launch({});
  const auto& o = std::get<LaunchOptions>(read);
  EXPECT_TRUE(o.data_dir.isEmpty());
  EXPECT_FALSE(o.seed);
  EXPECT_TRUE(o.locale_name.isEmpty());
  EXPECT_TRUE(o.trace_path.isEmpty());
}

TEST(LaunchOptions, GoodValuesAreKept) {
  const QTemporaryDir data;
  const auto read =
      launch({QStringLiteral("--data-dir"), data.path(), QStringLiteral("--seed"),
              QStringLiteral("18446744073709551615"), QStringLiteral("--locale"),
              QStringLiteral("de_DE"), QStringLiteral("--trace"), QStringLiteral("-")});
  const auto& o = std::get<LaunchOptions>(read);
  EXPECT_EQ(o.data_dir, data.path());
  // 18446744073709551615 is the largest unsigned 64-bit value, so the seed is read across the
  // whole unsigned range.
  EXPECT_EQ(o.seed, 18446744073709551615ULL);
  EXPECT_EQ(o.locale_name, QStringLiteral("de_DE"));
  EXPECT_EQ(o.trace_path, QStringLiteral("-"));
}

TEST(LaunchOptions, BadValuesAreRefusedByName) {
  struct Case {
    QStringList args;
    const char* names;
  };
  // Each case pairs the arguments with the prefix the refusal must begin with. A seed of -1 is
  // refused like a non-number, and both empty values and options given together or alone are
  // rejected.
  const Case cases[] = {
      {{QStringLiteral("--seed"), QStringLiteral("seven")}, "--seed"},
      {{QStringLiteral("--seed"), QStringLiteral("-1")}, "--seed"},
      {{QStringLiteral("--locale"), QStringLiteral("nowhere")}, "--locale"},
      {{QStringLiteral("--data-dir"), QStringLiteral(ZORVANE_SOURCE_DIR "/README.md")},
       "--data-dir"},
      {{QStringLiteral("--data-dir"), QString()}, "--data-dir"},
      {{QStringLiteral("--trace"), QString()}, "--trace"},
      {{QStringLiteral("--record"), QString()}, "--record"},
      {{QStringLiteral("--record"), QStringLiteral(ZORVANE_SOURCE_DIR "/README.md")}, "--record"},
      {{QStringLiteral("--playback"), QString()}, "--playback"},
      {{QStringLiteral("--record"), QStringLiteral("a"), QStringLiteral("--playback"),
        QStringLiteral("b")},
       "--record and --playback"},
      {{QStringLiteral("--replace")}, "--replace goes with --record"},
      {{QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("extra")},
       "takes no arguments besides its options, not extra"},
  };
  for (const Case& c : cases) {
    const auto read = launch(c.args);
    ASSERT_TRUE(std::holds_alternative<QString>(read)) << c.args.join(u' ').toStdString();
    EXPECT_TRUE(std::get<QString>(read).startsWith(QLatin1String(c.names)))
        << std::get<QString>(read).toStdString();
  }
}

// The data folder named here sits inside an existing temporary folder but is not created yet.
TEST(LaunchOptions, TheCLocaleAndAFolderStillToBeMadeAreFine) {
  const QTemporaryDir parent;
  EXPECT_TRUE(std::holds_alternative<LaunchOptions>(
      launch({QStringLiteral("--locale=C"), QStringLiteral("--data-dir"),
              parent.filePath(QStringLiteral("new"))})));
}

}  // namespace
}  // namespace zorvane::ui
