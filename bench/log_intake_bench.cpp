// Reading a committee's log whatever leads its text: the cost of telling a
// log after N line breaks must grow with N, not with its square. Two
// sizes, ten times apart; the report's ratio is the figure to watch (about
// 10, never near 100).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "logs/report_log.h"

namespace {

std::string WriteLog(std::size_t lineBreaks) {
  const std::string path =
      (std::filesystem::temp_directory_path() /
       ("zmt-leading-" + std::to_string(lineBreaks) + ".adi"))
          .string();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  const std::string blanks(lineBreaks, '\n');
  const std::string log =
      "<EOH>\n<CALL:4>QQ1A<QSO_DATE:8>20261205<TIME_ON:4>1205"
      "<FREQ:6>14.025<MODE:2>CW<EOR>\n";
  std::fwrite(blanks.data(), 1, blanks.size(), file);
  std::fwrite(log.data(), 1, log.size(), file);
  std::fclose(file);
  return path;
}

void LeadingLineBreaks(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  const std::string path = WriteLog(n);
  for (auto _ : state) {
    zmtcup::report::ReportLog log;
    std::string error;
    if (!zmtcup::report::ReadReportLog(
            zmtcup::LogSource{path, path}, zmtcup::report::LogReading(), &log,
            &error))
      state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(log.contacts.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * n));
  std::remove(path.c_str());
}
BENCHMARK(LeadingLineBreaks)->Arg(1 << 20)->Arg(10 << 20)->Unit(
    benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
