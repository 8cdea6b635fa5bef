#pragma once
// A PostgreSQL connection string (libpq's postgresql:// or postgres:// address) is a secret
// when it holds a password: this finds the password's characters, so that the server shows the
// address with the password masked and wipes it from its own command line (which every user
// of the machine can read). libpq's PGPASSWORD and password file keep it off the command line
// altogether.

#include <string>
#include <utility>
#include <vector>

namespace server {

/// Whether `text` is an address libpq reads as a URI: postgresql:// or postgres://.
bool isPostgresAddress(const std::string& text);

/// The (start, length) of every password in the address: the one of the user part
/// (user:PASSWORD@host) and the value of each `password=` parameter.
std::vector<std::pair<std::size_t, std::size_t>> passwordSpans(const std::string& address);

/// The address with each password replaced by "***", to show or log.
std::string maskedAddress(const std::string& address);

}  // namespace server
