// A conical lidar scan of 360 rays and 400 gates read from its HALO file and drawn once on the
// PPI/VAD picture of the lidar window (offscreen): what one reload of the timer costs a scan.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/startup/SupportFiles.h"
#include "bench/BenchScratch.h"
#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "formats/HaloLidar.h"
#include "formats/ui/LidarWindow.h"
#include "platform/Forms.h"
#include "sounding/CurrentSounding.h"

namespace {

// The file as the instrument writes it: the header, then each ray line and its gate lines.
std::string VadText(int rays, int gates) {
    // The gate and ray counts in the header come from the same arguments that drive the loops
    // below, so the header agrees with the lines that follow the **** line.
    std::string t =
        "Filename:\tVAD_46_20181031_001500\r\nSystem ID:\t46\r\nNumber of gates:\t" + std::to_string(gates) +
        "\r\nRange gate length (m):\t30.0\r\nGate length (pts):\t10\r\nPulses/ray:\t15000\r\nNo. of rays in file:\t" +
        std::to_string(rays) +
        "\r\nFocus range:\t65535\r\nStart time:\t20181031 00:15:00.00\r\nResolution (m/s):\t0.0382\r\n"
        "Altitude of measurement (center of gate) = (range gate + 0.5) * Gate length\r\n"
        "Data line 1: Decimal time (hours)  Azimuth (degrees)  Elevation (degrees)\r\nf9.6,1x,f6.2,1x,f6.2\r\n"
        "Data line 2: Range Gate  Doppler (m/s)  Intensity (SNR + 1)  Beta (m-1 sr-1)\r\n"
        "i3,1x,f6.4,1x,f8.6,1x,e12.6 - repeat for no. gates\r\n****\r\n";
    char line[96];
    for (int i = 0; i < rays; ++i) {
        // Rays are one degree apart at a fixed elevation of 15 degrees, and the decimal hour grows
        // by 0.0001 a ray: ray 359 reads 0.285900 359.00 15.00.
        std::snprintf(line, sizeof line, "%.6f %.2f %.2f\r\n", 0.25 + i * 1e-4, static_cast<double>(i), 15.0);
        t += line;
        for (int g = 0; g < gates; ++g) {
            // The gate values come from the indices alone, so every run writes the same file. The
            // Doppler speed takes 23 steps from -4.0 to about 3.65 m/s; ray 1, gate 0 gives 8 * 7
            // / 23 - 4 = -1.5652.
            std::snprintf(line, sizeof line, "%3d %.4f %.6f %.6E\r\n", g, 8.0 * ((i * 7 + g) % 23) / 23.0 - 4.0,
                          1.0 + (g % 5) * 0.1, 1.0e-6 * (1 + g % 9));
            t += line;
        }
    }
    return t;
}

void BM_LidarVadReadAndPlot(benchmark::State& state) {
    using namespace velt;
    const std::string root = velt::bench::ScratchFolder("velt-lidar-bench");
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    Paths.DriveUser = Paths.DriveConfigs = root;
    Sys.LidarDataFolder = root;
    GradientFiler();
    const std::string name = "VAD_46_20181031_001500.hpl";
    // The temporary stream closes at the end of this statement, before the loop reads the file;
    // binary mode keeps the CR LF line ends as written.
    std::ofstream(root + name, std::ios::binary) << VadText(360, 400);
    RegisterLidarWindow();
    auto& w = platform::Forms::Load<VADRHI>(kLidarWindowName);
    for (auto _ : state) {
        // The names and the format word are set again on each pass, so every load starts from the
        // same request whatever the one before left there.
        Paths.DriveFileName = root + name;
        Paths.DataFileName = name;
        Snd.VELTNAME = name;
        Snd.DataForm_s = "HALO/VAD";
        LoadHALO();
        w.VADFile = name;
        w.VADgo("");
        benchmark::DoNotOptimize(w.VADpic->surface().image().constBits());
    }
    Words.OtherMSG = "unloader";
    platform::Forms::Unload(kLidarWindowName);
}
BENCHMARK(BM_LidarVadReadAndPlot)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
