// The league members' address book through its loader and saver.

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/DraftLog.h"

namespace {

using tf::fuzz::FuzzFile;

const tf::fuzz::Target kAddressBook{
    .Name = "address_book",
    .Files = {{.Name = tf::kAddressBookFileName}},
    .Run =
        [](tf::World& w, const FuzzFile&) {
          tf::LoadAddressBook(w);
          tf::SaveAddressBook(w);
        },
};

}  // namespace

TF_FUZZ_TARGET(kAddressBook)
