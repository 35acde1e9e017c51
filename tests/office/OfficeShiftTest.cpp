// The shift's queue and today's list.
#include "tests/office/OfficeFixture.hpp"

namespace office_test {
namespace {

class OfficeShiftTest : public OfficeFixture {};

}  // namespace
}  // namespace office_test
