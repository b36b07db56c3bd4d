#pragma once
// Qt's QTRY_* macros report to QtTest, which a GoogleTest run never reads:
// a condition that never came true would only end the test early, as a
// pass. Here they wait the same way and fail the GoogleTest case instead.
#include <gtest/gtest.h>

#include <QTest>

#undef QTRY_VERIFY_WITH_TIMEOUT
#undef QTRY_VERIFY
#undef QTRY_COMPARE_WITH_TIMEOUT
#undef QTRY_COMPARE

#define QTRY_VERIFY_WITH_TIMEOUT(cond, ms) \
    EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(cond); }, ms)) << "never came true: " #cond
#define QTRY_VERIFY(cond) QTRY_VERIFY_WITH_TIMEOUT(cond, 5000)
#define QTRY_COMPARE_WITH_TIMEOUT(a, b, ms)                                        \
    do {                                                                           \
        (void)QTest::qWaitFor([&] { return (a) == (b); }, ms);                     \
        EXPECT_EQ(a, b) << "after waiting " << (ms) << " ms";                      \
    } while (false)
#define QTRY_COMPARE(a, b) QTRY_COMPARE_WITH_TIMEOUT(a, b, 5000)
