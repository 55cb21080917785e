// The producer file, which the work file names: the producers offered for a policy, on the program drive.
#pragma once

#include <string>

namespace qv {

struct ProducerFileRecord {
  static constexpr int Size = 192;
  static constexpr char Fill = ' ';

  std::string Subcode;
  std::string Name;
  std::string Street1;
  std::string Street2;
  std::string City;
  std::string State;
  std::string Zip;
  std::string Phone;  // Area code, exchange, number and extension.
  std::string Fax;

  void Layout(auto& record) {
    record.Text(3, 8, Subcode);
    record.Text(11, 60, Name);
    record.Text(71, 30, Street1);
    record.Text(101, 30, Street2);
    record.Text(131, 19, City);
    record.Text(150, 2, State);
    record.Text(152, 9, Zip);
    record.Text(161, 14, Phone);
    record.Text(175, 14, Fax);
  }
};

}  // namespace qv
