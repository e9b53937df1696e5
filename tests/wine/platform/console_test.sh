# shellcheck shell=bash
# A windowed program's lines reach a redirected stream or its parent's console, and do no harm without either.

start_program printer puppet.exe echo 你好
wait_for_exit printer
assert_equal "$(output_of printer)" 你好

command='wine cmd /c start /wait /b puppet.exe echo-without-streams 你好'
terminal=$(script --quiet --return --command "$command" /dev/null </dev/null)
assert_contains "$terminal" 你好

start_program unheard puppet.exe echo-without-streams 你好
wait_for_exit unheard
assert_equal "$(output_of unheard)" ''
