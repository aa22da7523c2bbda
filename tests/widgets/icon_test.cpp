// The application's icon: every PNG of its folder is one size of it, read
// without loading an image plugin (a plugin loaded once stays mapped, with
// its image library, for the life of the program).

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QList>
#include <QSize>

#include <fstream>
#include <iterator>
#include <string>

#include "widgets/application.h"

namespace widgets {
namespace {

bool ImagePluginLoaded() {
  std::ifstream maps("/proc/self/maps");
  const std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  return text.find("/imageformats/") != std::string::npos;
}

TEST(Icon, EveryPngIsOneSizeAndNoImagePluginIsLoaded) {
  ASSERT_FALSE(ImagePluginLoaded()) << "loaded before the icon was set";
  TApplication::Instance().SetIcon(CHARTHOS_ICON_FOLDER);
  QApplication::processEvents();
  const QList<QSize> expected{{128, 128}, {16, 16}, {22, 22}, {24, 24},
                              {256, 256}, {32, 32}, {48, 48}, {64, 64}};
  EXPECT_EQ(QApplication::windowIcon().availableSizes(), expected);
  EXPECT_FALSE(ImagePluginLoaded());
}

}  // namespace
}  // namespace widgets
