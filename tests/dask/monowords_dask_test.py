"""monowords-dask against monowords: the same command line must give the same
standard output, byte for byte, and the same exit status.

Most cases run on a real cluster of separate processes (a dask scheduler and
three dask workers on 127.0.0.1, on ports the system picks), each with many
shards, down to shards of one byte; a few run on the cluster that
monowords-dask starts itself. Some tests kill workers, or the scheduler, in the
middle of a run.
The build directory comes from MONOWORDS_BUILD_DIR.
"""

import concurrent.futures
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BUILD = os.environ.get("MONOWORDS_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
MONOWORDS = os.path.join(BUILD, "monowords")
MONOWORDS_DASK = os.path.join(BUILD, "monowords-dask")
DASK = shutil.which("dask") or "/usr/bin/dask"
RUN_TIMEOUT = 240
START_TIMEOUT = 120
SHARD_SIZES = ["1", "2", "3", "7", "64"]

# Texts by name; each case names the files of its command line.
TEXTS = {
    "notes": b"Bee zoo\nmoo ALMOST\n",
    "runs": b"  a \t\n\v\f\r  b\r\n\r\nc   ",
    "no-final-line-feed": b"abc def\tghi",
    "empty": b"",
    "separators": b" \n\t\r\v\f\n\n  ",
    "first-raw-form": b"Apple banana APPLE apple\nBANANA\n",
    # The Kelvin sign, capital I with dot above, capital sigmas, Latin-1 capitals.
    "mapped": "\u212a \u0130 \u03a3\u0391\u03a3 \u00c9t\u00c9 K\u212a\n".encode(),
    # Overlong sequences that decode to a space and to a line feed, a stray
    # continuation byte, 0xFE and 0xFF, sequences cut by a token's end.
    "ill-formed": b"a\xc0\xa0b x\xc0\x8ay \x80 \xfe\xff \xc3 \xe9\x80 \xc1\x81 A\xc0\xa0B\n",
    "one-word": b"abc",
    "other-word": b"def",
    "late-empty": b"x  y",
    "mixed-case": b"Zed zed ZED\n",
}


def write_texts(folder):
    for name, content in TEXTS.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(content)
    # Hundreds of small files of several kinds.
    many = os.path.join(folder, "many")
    os.mkdir(many)
    kinds = [b"", b"\n", b"w%d", b"W%d  x%d\n", b"  %d-%d\t", b"ab%dc\r\n"]
    for i in range(300):
        kind = kinds[i % len(kinds)]
        content = kind % ((i,) * kind.count(b"%d"))
        with open(os.path.join(many, "f%03d" % i), "wb") as out:
            out.write(content)


def file_options(folder, names):
    return ["-t:" + os.path.join(folder, name) for name in names]


class Cluster:
    """A dask scheduler and worker processes on 127.0.0.1, always stopped."""

    def __init__(self, workers):
        self.folder = tempfile.mkdtemp(prefix="monowords-dask-cluster-")
        self.processes = []
        try:
            self._start(workers)
        except BaseException:
            self.stop()
            raise

    def _spawn(self, arguments):
        log = open(os.path.join(self.folder, "log-%d" % len(self.processes)), "wb")
        process = subprocess.Popen([DASK] + arguments, stdout=log, stderr=log, stdin=subprocess.DEVNULL,
                                   start_new_session=True, cwd=self.folder)
        log.close()
        self.processes.append(process)

    def _start(self, workers):
        scheduler_file = os.path.join(self.folder, "scheduler.json")
        self._spawn(["scheduler", "--host", "127.0.0.1", "--port", "0", "--no-dashboard",
                     "--scheduler-file", scheduler_file])
        deadline = time.monotonic() + START_TIMEOUT
        while not os.path.exists(scheduler_file):
            if time.monotonic() > deadline or self.processes[0].poll() is not None:
                raise RuntimeError("the scheduler did not start: " + self._logs())
            time.sleep(0.1)
        for _ in range(workers):
            self._spawn(["worker", "--scheduler-file", scheduler_file, "--host", "127.0.0.1",
                         "--nthreads", "1", "--no-dashboard"])
        import distributed

        self.client = distributed.Client(scheduler_file=scheduler_file, timeout=START_TIMEOUT)
        self.client.wait_for_workers(workers, timeout=START_TIMEOUT)
        self.address = self.client.scheduler.address

    def _logs(self):
        texts = []
        for name in sorted(os.listdir(self.folder)):
            if name.startswith("log-"):
                with open(os.path.join(self.folder, name), "rb") as log:
                    texts.append(log.read().decode("utf-8", "replace")[-2000:])
        return "\n".join(texts)

    def worker_pids(self):
        return self.client.run(os.getpid)

    def processing(self):
        """The tasks each worker is running, by worker address."""
        return self.client.processing()

    def stop(self):
        client = getattr(self, "client", None)
        if client is not None:
            client.close()
        for process in self.processes:
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
        deadline = time.monotonic() + 20
        for process in self.processes:
            try:
                process.wait(timeout=max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def run(program, arguments, stdin=b"", environment=None):
    done = subprocess.run([program] + arguments, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=RUN_TIMEOUT, env=environment)
    return done.stdout, done.returncode, done.stderr


class MonowordsDaskTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="monowords-dask-test-")
        cls.addClassCleanup(shutil.rmtree, cls.folder, True)
        write_texts(cls.folder)
        cls.cluster = Cluster(workers=3)
        cls.addClassCleanup(cls.cluster.stop)

    def assertSameAsMonowords(self, arguments, extra, stdin=b"", environment=None):
        """monowords-dask with extra settings prints what monowords prints."""
        expected = run(MONOWORDS, arguments, stdin)
        got = run(MONOWORDS_DASK, arguments + extra, stdin, environment)
        self.assertEqual((got[0], got[1]), expected[:2], "stderr: %s" % got[2].decode("utf-8", "replace"))
        return got

    def on_cluster(self, shard_size):
        return ["--scheduler=" + self.cluster.address, "--shard-size=" + shard_size]

    def each_case(self, cases, shard_sizes):
        """Runs every case with every shard size, a few at a time."""
        runs = [(name, arguments, size) for name, arguments in cases for size in shard_sizes]
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            results = list(pool.map(lambda r: (run(MONOWORDS, r[1]),
                                               run(MONOWORDS_DASK, r[1] + self.on_cluster(r[2]))), runs))
        for (name, arguments, size), (expected, got) in zip(runs, results):
            with self.subTest(case=name, shard_size=size):
                self.assertEqual((got[0], got[1]), expected[:2], "stderr: %s" % got[2].decode("utf-8", "replace"))

    def test_texts_cut_into_shards_of_every_size_give_monowords_output(self):
        f = lambda *names: file_options(self.folder, names)
        cases = [
            ("one text", f("notes")),
            ("runs of separators and cuts at first and last bytes", f("runs")),
            ("no final line feed", f("no-final-line-feed")),
            ("empty file", f("empty")),
            ("separators only", f("separators")),
            ("first raw form differs in case", f("first-raw-form", "mixed-case")),
            ("non-ASCII letters mapped", f("mapped")),
            ("ill-formed and overlong sequences", f("ill-formed", "mapped")),
            ("the empty word never occurs", f("one-word", "other-word")),
            ("the empty word occurs late", f("one-word", "other-word", "late-empty", "notes")),
            ("the same file named twice", f("notes", "mixed-case", "notes")),
            ("many texts", f(*TEXTS)),
        ]
        self.each_case(cases, SHARD_SIZES + ["1M"])

    def test_hundreds_of_files(self):
        names = sorted(os.listdir(os.path.join(self.folder, "many")))
        arguments = file_options(os.path.join(self.folder, "many"), names)
        self.each_case([("300 files", arguments)], ["5", "1M"])

    def test_a_word_list_whose_set_grows_many_times(self):
        words = os.path.join(os.path.dirname(__file__), "..", "fixtures", "words50k.txt")
        self.each_case([("50 000 words", ["-t:" + words])], ["4K"])

    def test_option_forms_are_read_as_monowords_reads_them(self):
        notes = os.path.join(self.folder, "notes")
        mapped = os.path.join(self.folder, "mapped")
        cases = [
            ("long forms", ["--text=" + notes, "--text:" + mapped, "--t:" + notes]),
            ("value in the next argument", ["--text:", mapped, "--text=", notes]),
            ("short forms", ["-t=" + notes, "-t : " + mapped]),
            ("other keys and plain arguments ignored", ["-T:" + notes, "--TEXT=" + mapped, "plain", "-x:1",
                                                        "-t:" + notes]),
            ("no text at all", ["plain", "--verbose"]),
        ]
        self.each_case(cases, ["3"])

    def test_files_that_cannot_be_opened_fail_with_nothing_printed(self):
        notes = os.path.join(self.folder, "notes")
        missing = os.path.join(self.folder, "missing.txt")
        cases = [
            ("missing file among good ones", ["-t:" + notes, "-t:" + missing, "-t:" + notes], missing),
            ("empty name", ["-t", notes], ""),
            ("a directory", ["-t:" + notes, "-t:" + self.folder], self.folder),
        ]
        for name, arguments, shown in cases:
            with self.subTest(case=name):
                got = self.assertSameAsMonowords(arguments, self.on_cluster("2"))
                self.assertEqual(got[:2], (b"", 1))
                self.assertIn(("cannot open: " + shown).encode(), got[2])

    def test_streams_are_read_by_the_driver(self):
        notes = os.path.join(self.folder, "notes")
        stdin = b"Quux  abc\nNEW words\tonly here"
        cases = [
            ("standard input among files", ["-t:" + notes, "-t:/dev/stdin", "-t:" + notes]),
            ("standard input named twice", ["-t:/dev/stdin", "-t:/dev/stdin"]),
            ("a kernel file that says it is empty", ["-t:/proc/sys/kernel/ostype", "-t:" + notes]),
        ]
        for name, arguments in cases:
            with self.subTest(case=name):
                self.assertSameAsMonowords(arguments, self.on_cluster("3"), stdin)

    def test_settings_from_the_environment(self):
        environment = dict(os.environ, MONOWORDS_DASK_SCHEDULER=self.cluster.address,
                           MONOWORDS_DASK_SHARD_SIZE="2")
        self.assertSameAsMonowords(file_options(self.folder, ["runs", "ill-formed"]), [], environment=environment)

    def test_bad_settings_and_an_unreachable_scheduler_fail(self):
        notes = os.path.join(self.folder, "notes")
        cases = [
            ("bad shard size", ["--shard-size=many"], b"bad shard size"),
            ("bad number of workers", ["--workers=0"], b"bad number of workers"),
            ("unreachable scheduler", ["--scheduler=tcp://127.0.0.1:9"], b"cannot reach the scheduler"),
        ]
        for name, settings, message in cases:
            with self.subTest(case=name):
                got = run(MONOWORDS_DASK, ["-t:" + notes] + settings)
                self.assertEqual(got[:2], (b"", 1))
                self.assertIn(message, got[2])

    def test_the_cluster_it_starts_itself(self):
        arguments = file_options(self.folder, ["notes", "runs", "ill-formed", "late-empty", "notes"])
        got = self.assertSameAsMonowords(arguments, ["--workers=2", "--shard-size=3"])
        self.assertEqual(got[2], b"", "nothing on standard error after a normal run")


class GivenUpSchedulerTest(unittest.TestCase):
    """The driver's last resort, should a wait on a cluster whose scheduler
    the client has given up never end: run on a stand-in client."""

    SCRIPT = """
import importlib.machinery, sys, threading, time, types
loader = importlib.machinery.SourceFileLoader("driver", sys.argv[1])
driver = types.ModuleType(loader.name)
loader.exec_module(driver)
driver.GIVEN_UP_GRACE_SECONDS = 0.5
class Client:
    status = sys.argv[2]
left_cluster = threading.Event()
threading.Thread(target=driver.end_run_if_waits_outlive_the_scheduler, args=(Client(), left_cluster),
                 daemon=True).start()
time.sleep(float(sys.argv[3]))
left_cluster.set()
time.sleep(1)
"""

    def outcome(self, status, seconds_in_cluster):
        process = subprocess.run([sys.executable, "-c", self.SCRIPT, MONOWORDS_DASK, status, str(seconds_in_cluster)],
                                 capture_output=True, timeout=RUN_TIMEOUT)
        return process.returncode, process.stderr

    def test_a_wait_that_outlives_a_given_up_scheduler_ends_the_run_with_one_report(self):
        for status in ("closing", "closed"):
            returncode, stderr = self.outcome(status, 5)
            self.assertEqual(returncode, 1, status)
            self.assertEqual(stderr.count(b"\n"), 1, stderr)
            self.assertTrue(stderr.startswith(b"monowords-dask: the scheduler was lost"), stderr)

    def test_a_run_that_leaves_the_cluster_in_time_is_left_alone(self):
        for status, seconds in (("running", 2), ("connecting", 2), ("closed", 0.1)):
            self.assertEqual(self.outcome(status, seconds), (0, b""), status)


class ClusterFailureTest(unittest.TestCase):
    """A cluster that loses a part in the middle of a run."""

    def setUp(self):
        folder = tempfile.mkdtemp(prefix="monowords-dask-failure-")
        self.addCleanup(shutil.rmtree, folder, True)
        # Enough shards that the run is still going when a part is lost.
        text = os.path.join(folder, "text")
        with open(text, "wb") as out:
            for i in range(60000):
                out.write(b"Word%d w%d %s\n" % (i, i % 977, b"ab" * (i % 5)))
        self.arguments = ["-t:" + text]
        self.cluster = Cluster(workers=3)
        self.addCleanup(self.cluster.stop)

    def start_run(self):
        driver = subprocess.Popen([MONOWORDS_DASK] + self.arguments + ["--scheduler=" + self.cluster.address,
                                                                       "--shard-size=2K"],
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.addCleanup(lambda: driver.poll() is None and driver.kill())
        return driver

    def worker_running_a_shard(self, driver):
        """The address of a worker seen running a shard task, while the run goes on."""
        deadline = time.monotonic() + RUN_TIMEOUT
        while driver.poll() is None and time.monotonic() < deadline:
            for address, tasks in self.cluster.processing().items():
                if any(str(task).startswith("shard-") for task in tasks):
                    return address
            time.sleep(0.05)
        self.fail("no worker was seen running a shard")

    def test_a_worker_killed_mid_run_leaves_the_output_exact(self):
        expected = run(MONOWORDS, self.arguments)
        driver = self.start_run()
        address = self.worker_running_a_shard(driver)
        os.kill(self.cluster.worker_pids()[address], signal.SIGKILL)
        stdout, stderr = driver.communicate(timeout=RUN_TIMEOUT)
        self.assertEqual((stdout, driver.returncode), expected[:2], stderr.decode("utf-8", "replace"))

    def test_every_worker_killed_at_once_mid_run_leaves_the_output_exact(self):
        # The workers' nannies start new ones; whatever the driver sent to
        # the cluster (the shard program, a stream's words) went with the
        # old ones, so the cluster must be able to make it again.
        expected = run(MONOWORDS, self.arguments)
        driver = self.start_run()
        self.worker_running_a_shard(driver)
        for pid in self.cluster.worker_pids().values():
            os.kill(pid, signal.SIGKILL)
        self.assertIsNone(driver.poll(), "the run was still going when they were killed")
        stdout, stderr = driver.communicate(timeout=RUN_TIMEOUT)
        self.assertEqual((stdout, driver.returncode), expected[:2], stderr.decode("utf-8", "replace"))

    def test_a_scheduler_lost_mid_run_fails_with_nothing_printed(self):
        driver = self.start_run()
        self.worker_running_a_shard(driver)
        scheduler = self.cluster.processes[0]
        os.killpg(scheduler.pid, signal.SIGKILL)
        stdout, stderr = driver.communicate(timeout=RUN_TIMEOUT)
        self.assertEqual((stdout, driver.returncode), (b"", 1))
        self.assertEqual(stderr.count(b"\n"), 1, stderr.decode("utf-8", "replace"))
        self.assertIn(b"monowords-dask: ", stderr)


if __name__ == "__main__":
    unittest.main()
