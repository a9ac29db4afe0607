/*
 * Checks the vocabulary of configuration key constants: 530 distinct printable values, identifiers
 * that follow from the values by a fixed naming rule, unit counts, and regular expressions that
 * compile with PCRE and match what their anchors and groups allow. all_keys pairs each constant
 * with its identifier in declaration order. The naming test walks it in that order and carries a
 * family stem forward, so letter sets must be listed after their family's format or expression.
 * Helpers classify a value as a format or an expression, reduce it to an identifier stem, build
 * names with printf and run a PCRE search that returns the captured groups.
 */
#include "kdr/kdr_conf_keys.h"

#include <gtest/gtest.h>
#include <pcre.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace kdr_conf_keys;

namespace {

struct Named_key {
    // The identifier exactly as spelt in source, compared against the stem derived from the value.
    const char* identifier;
    // Points at the constant itself, so distinct addresses can be counted apart from distinct
    // texts.
    const std::string* value;
};

// Every constant of the vocabulary, in order of declaration.
const Named_key all_keys[] = {
    {"k_global", &k_global},
    {"k_algorithm", &k_algorithm},
    {"k_clear_state", &k_clear_state},
    {"k_diags", &k_diags},
    {"k_mode", &k_mode},
    {"k_site", &k_site},
    {"k_write_cars", &k_write_cars},
    {"k_algorithm1", &k_algorithm1},
    {"k_axle_groups", &k_axle_groups},
    {"k_min_A2_m", &k_min_A2_m},
    {"k_GVW_limits_kN", &k_GVW_limits_kN},
    {"k_W1_vs_G1_limits", &k_W1_vs_G1_limits},
    {"k_W1_vs_GVW_limits", &k_W1_vs_GVW_limits},
    {"k_N", &k_N},
    {"k_expected_W1_kN", &k_expected_W1_kN},
    {"k_include_MP", &k_include_MP},
    {"k_include_lanes", &k_include_lanes},
    {"k_include_negative", &k_include_negative},
    {"k_interval", &k_interval},
    {"k_max_gap", &k_max_gap},
    {"k_number_of_vehicles", &k_number_of_vehicles},
    {"k_select_configurations", &k_select_configurations},
    {"k_select_groups", &k_select_groups},
    {"k_select_subclasses", &k_select_subclasses},
    {"k_use_filter", &k_use_filter},
    {"k_acquisition", &k_acquisition},
    {"k_poll_interval_ms", &k_poll_interval_ms},
    {"k_sampling_rate_Hz", &k_sampling_rate_Hz},
    {"k_ch", &k_ch},
    {"k_number_of_channels", &k_number_of_channels},
    {"k_disabled_channels", &k_disabled_channels},
    {"k_digital_ch", &k_digital_ch},
    {"k_number_of_digital_channels", &k_number_of_digital_channels},
    {"k_ranges_V", &k_ranges_V},
    {"k_zeroing", &k_zeroing},
    {"k_hold_value_on_digital_port_for_msec", &k_hold_value_on_digital_port_for_msec},
    {"k_mkii_hw", &k_mkii_hw},
    {"k_only_when_delta_below_V", &k_only_when_delta_below_V},
    {"k_when_average_above_V", &k_when_average_above_V},
    {"k_when_average_below_V", &k_when_average_below_V},
    {"k_analogue_channels", &k_analogue_channels},
    {"k_number_of_analogue_channels", &k_number_of_analogue_channels},
    {"k_disabled_analogue_channels", &k_disabled_analogue_channels},
    {"k_digital_channels", &k_digital_channels},
    {"k_roles", &k_roles},
    {"k_chN_fmt", &k_chN_fmt},
    {"k_com_port_number", &k_com_port_number},
    {"k_com_port_baudrate", &k_com_port_baudrate},
    {"k_dump_temp_and_volt", &k_dump_temp_and_volt},
    {"k_log_temp_and_volt_interval_s", &k_log_temp_and_volt_interval_s},
    {"k_moving_average_points", &k_moving_average_points},
    {"k_device", &k_device},
    {"k_ip_addr", &k_ip_addr},
    {"k_data_port", &k_data_port},
    {"k_ctrl_port", &k_ctrl_port},
    {"k_channels", &k_channels},
    {"k_store", &k_store},
    {"k_deviceN_re", &k_deviceN_re},
    {"k_device_name", &k_device_name},
    {"k_downsample_to_Hz", &k_downsample_to_Hz},
    {"k_downsample_method", &k_downsample_method},
    {"k_chassis_name", &k_chassis_name},
    {"k_disable_toggle_alive", &k_disable_toggle_alive},
    {"k_dig_port", &k_dig_port},
    {"k_disable", &k_disable},
    {"k_ranges_us", &k_ranges_us},
    {"k_bridge_config", &k_bridge_config},
    {"k_external_excitation", &k_external_excitation},
    {"k_excitation_voltage_V", &k_excitation_voltage_V},
    {"k_gauge_resistance_ohm", &k_gauge_resistance_ohm},
    {"k_gauge_factor", &k_gauge_factor},
    {"k_initial_voltage_V", &k_initial_voltage_V},
    {"k_poisson_ratio", &k_poisson_ratio},
    {"k_lead_resistance_ohm", &k_lead_resistance_ohm},
    {"k_zero_calibration", &k_zero_calibration},
    {"k_shunt_calibration", &k_shunt_calibration},
    {"k_device_names", &k_device_names},
    {"k_addresses", &k_addresses},
    {"k_network_chassis", &k_network_chassis},
    {"k_ip_address", &k_ip_address},
    {"k_ping_timeout_s", &k_ping_timeout_s},
    {"k_ping_interval_s", &k_ping_interval_s},
    {"k_max_wait_time_s", &k_max_wait_time_s},
    {"k_camera", &k_camera},
    {"k_admin_password", &k_admin_password},
    {"k_laneN_cam_focus_to_ad_m_fmt", &k_laneN_cam_focus_to_ad_m_fmt},
    {"k_laneN_fixed_offset_ms_fmt", &k_laneN_fixed_offset_ms_fmt},
    {"k_laneN_vehicle_class_above_fmt", &k_laneN_vehicle_class_above_fmt},
    {"k_enabled", &k_enabled},
    {"k_time_between_event_photos_s", &k_time_between_event_photos_s},
    {"k_event_prepend_s", &k_event_prepend_s},
    {"k_event_append_s", &k_event_append_s},
    {"k_max_time_difference_ms", &k_max_time_difference_ms},
    {"k_requested_eventlist_size", &k_requested_eventlist_size},
    {"k_shooting_lanes", &k_shooting_lanes},
    {"k_story_size", &k_story_size},
    {"k_type", &k_type},
    {"k_clear_analogue_channels", &k_clear_analogue_channels},
    {"k_clear_digital_channels", &k_clear_digital_channels},
    {"k_allow_negative_weights", &k_allow_negative_weights},
    {"k_temp_comp_enabled", &k_temp_comp_enabled},
    {"k_temp_comp_temp_C", &k_temp_comp_temp_C},
    {"k_temp_comp_f", &k_temp_comp_f},
    {"k_tod_comp_enabled", &k_tod_comp_enabled},
    {"k_tod_comp_time_h", &k_tod_comp_time_h},
    {"k_tod_comp_f", &k_tod_comp_f},
    {"k_use_temperature", &k_use_temperature},
    {"k_filter_fuzziness_s", &k_filter_fuzziness_s},
    {"k_laneN_dcf_re", &k_laneN_dcf_re},
    {"k_laneN_dcf_fmt", &k_laneN_dcf_fmt},
    {"k_laneN_cfN_re", &k_laneN_cfN_re},
    {"k_laneN_cfN_fmt", &k_laneN_cfN_fmt},
    {"k_laneN_cfN_chars", &k_laneN_cfN_chars},
    {"k_subclasses", &k_subclasses},
    {"k_cf", &k_cf},
    {"k_cf_speed_comp_enabled", &k_cf_speed_comp_enabled},
    {"k_cf_speed_comp_speed_m_per_s", &k_cf_speed_comp_speed_m_per_s},
    {"k_cf_speed_comp_f", &k_cf_speed_comp_f},
    {"k_adjust_W1", &k_adjust_W1},
    {"k_adjust_W1_across_all_axles", &k_adjust_W1_across_all_axles},
    {"k_adjust_W1_pct", &k_adjust_W1_pct},
    {"k_adjust_W1_speed_comp_enabled", &k_adjust_W1_speed_comp_enabled},
    {"k_adjust_W1_speed_comp_speed_m_per_s", &k_adjust_W1_speed_comp_speed_m_per_s},
    {"k_adjust_W1_speed_comp_f", &k_adjust_W1_speed_comp_f},
    {"k_axle_factor", &k_axle_factor},
    {"k_allow_incomplete_weigh_signals", &k_allow_incomplete_weigh_signals},
    {"k_clear_unused_events", &k_clear_unused_events},
    {"k_max_vehicles", &k_max_vehicles},
    {"k_iso_timestamp", &k_iso_timestamp},
    {"k_short_name", &k_short_name},
    {"k_use_commas_for_timestamp", &k_use_commas_for_timestamp},
    {"k_write_sig_sum", &k_write_sig_sum},
    {"k_daf", &k_daf},
    {"k_chisqr_ftol", &k_chisqr_ftol},
    {"k_cutoff_frequency_Hz", &k_cutoff_frequency_Hz},
    {"k_height", &k_height},
    {"k_linmin_ftol", &k_linmin_ftol},
    {"k_optimise", &k_optimise},
    {"k_optimised_variables", &k_optimised_variables},
    {"k_upper_cutoff_frequency_Hz", &k_upper_cutoff_frequency_Hz},
    {"k_width_Hz", &k_width_Hz},
    {"k_disabled", &k_disabled},
    {"k_downsample", &k_downsample},
    {"k_downsample_by", &k_downsample_by},
    {"k_extract_acqdata", &k_extract_acqdata},
    {"k_ignore_offsets", &k_ignore_offsets},
    {"k_include_digital_channels", &k_include_digital_channels},
    {"k_extract_vehicles", &k_extract_vehicles},
    {"k_extract_temp_and_volt", &k_extract_temp_and_volt},
    {"k_fix_lane_speed", &k_fix_lane_speed},
    {"k_laneN_m_per_s_re", &k_laneN_m_per_s_re},
    {"k_fix_vehicle_speed", &k_fix_vehicle_speed},
    {"k_timestamp_m_per_s_re", &k_timestamp_m_per_s_re},
    {"k_count", &k_count},
    {"k_send_udp_data", &k_send_udp_data},
    {"k_host", &k_host},
    {"k_split_exact_axle", &k_split_exact_axle},
    {"k_distance_m", &k_distance_m},
    {"k_grp", &k_grp},
    {"k_id", &k_id},
    {"k_max_axle_distance_m", &k_max_axle_distance_m},
    {"k_min_axle_distance_m", &k_min_axle_distance_m},
    {"k_weigh_amplitude", &k_weigh_amplitude},
    {"k_prefix", &k_prefix},
    {"k_filters", &k_filters},
    {"k_add_filtered_channels", &k_add_filtered_channels},
    {"k_psd_mode", &k_psd_mode},
    {"k_lpf", &k_lpf},
    {"k_hpf", &k_hpf},
    {"k_notch", &k_notch},
    {"k_interval_Hz", &k_interval_Hz},
    {"k_psd", &k_psd},
    {"k_average_points", &k_average_points},
    {"k_chop_signal_s", &k_chop_signal_s},
    {"k_max_frequency_Hz", &k_max_frequency_Hz},
    {"k_min_frequency_Hz", &k_min_frequency_Hz},
    {"k_moving_average", &k_moving_average},
    {"k_rms_mode", &k_rms_mode},
    {"k_sums", &k_sums},
    {"k_max_spacing_correction_m", &k_max_spacing_correction_m},
    {"k_max_speed_correction_pct", &k_max_speed_correction_pct},
    {"k_spacing_correction_enabled", &k_spacing_correction_enabled},
    {"k_speed_correction_enabled", &k_speed_correction_enabled},
    {"k_write_diags", &k_write_diags},
    {"k_spacings", &k_spacings},
    {"k_spacingN_m_pattern", &k_spacingN_m_pattern},
    {"k_system_location", &k_system_location},
    {"k_lat", &k_lat},
    {"k_lon", &k_lon},
    {"k_bridge", &k_bridge},
    {"k_thickness_m", &k_thickness_m},
    {"k_allow_MP", &k_allow_MP},
    {"k_allow_cars", &k_allow_cars},
    {"k_allow_unclassified", &k_allow_unclassified},
    {"k_autogroup_m", &k_autogroup_m},
    {"k_axle_weight_ratio", &k_axle_weight_ratio},
    {"k_dump_unused_events", &k_dump_unused_events},
    {"k_fixed_axle_weight_ratio", &k_fixed_axle_weight_ratio},
    {"k_flatten_length_s", &k_flatten_length_s},
    {"k_lane", &k_lane},
    {"k_min_amplitude_V", &k_min_amplitude_V},
    {"k_number_of_samples_for_smoothing", &k_number_of_samples_for_smoothing},
    {"k_subtract_linear_trend_max_delta_pct", &k_subtract_linear_trend_max_delta_pct},
    {"k_subtract_local_linear_trend_enabled", &k_subtract_local_linear_trend_enabled},
    {"k_subtract_local_linear_trend_s", &k_subtract_local_linear_trend_s},
    {"k_subtract_global_linear_trend_enabled", &k_subtract_global_linear_trend_enabled},
    {"k_subtract_global_linear_trend_s", &k_subtract_global_linear_trend_s},
    {"k_write_text_file", &k_write_text_file},
    {"k_numerical", &k_numerical},
    {"k_auto_intervals", &k_auto_intervals},
    {"k_calc_method", &k_calc_method},
    {"k_interp_method", &k_interp_method},
    {"k_iteration_diags", &k_iteration_diags},
    {"k_model_peak", &k_model_peak},
    {"k_model_peak_edge", &k_model_peak_edge},
    {"k_model_support_width", &k_model_support_width},
    {"k_multiple_splines", &k_multiple_splines},
    {"k_number_of_opt_points", &k_number_of_opt_points},
    {"k_optimise_axle_distance", &k_optimise_axle_distance},
    {"k_optimise_left_boundary_position", &k_optimise_left_boundary_position},
    {"k_optimise_left_support_positions", &k_optimise_left_support_positions},
    {"k_optimise_peak_height", &k_optimise_peak_height},
    {"k_optimise_peak_position", &k_optimise_peak_position},
    {"k_optimise_peak_width", &k_optimise_peak_width},
    {"k_optimise_right_boundary_position", &k_optimise_right_boundary_position},
    {"k_optimise_right_support_positions", &k_optimise_right_support_positions},
    {"k_default_il_laneN_re", &k_default_il_laneN_re},
    {"k_default_il_laneN_fmt", &k_default_il_laneN_fmt},
    {"k_default_il_laneN_chars", &k_default_il_laneN_chars},
    {"k_left_boundary_m", &k_left_boundary_m},
    {"k_left_derivative", &k_left_derivative},
    {"k_left_support_positions_m", &k_left_support_positions_m},
    {"k_peak_position_m", &k_peak_position_m},
    {"k_right_boundary_m", &k_right_boundary_m},
    {"k_right_derivative", &k_right_derivative},
    {"k_right_support_positions_m", &k_right_support_positions_m},
    {"k_opt_points", &k_opt_points},
    {"k_iteration_log", &k_iteration_log},
    {"k_reconstruction_enabled", &k_reconstruction_enabled},
    {"k_reconstruction_diags", &k_reconstruction_diags},
    {"k_reconstruction_disables_autogroup", &k_reconstruction_disables_autogroup},
    {"k_reconstruction_min_cs_improvement_pct", &k_reconstruction_min_cs_improvement_pct},
    {"k_default_il", &k_default_il},
    {"k_xL_m", &k_xL_m},
    {"k_xR_m", &k_xR_m},
    {"k_strips", &k_strips},
    {"k_autostrips", &k_autostrips},
    {"k_use_only_for_MP", &k_use_only_for_MP},
    {"k_MP_autogroup_m", &k_MP_autogroup_m},
    {"k_auto_timestep_enabled", &k_auto_timestep_enabled},
    {"k_auto_timestep_length_m", &k_auto_timestep_length_m},
    {"k_diags_only", &k_diags_only},
    {"k_min_lane", &k_min_lane},
    {"k_no_diags", &k_no_diags},
    {"k_rcs_lower_limit", &k_rcs_lower_limit},
    {"k_rcs_upper_limit", &k_rcs_upper_limit},
    {"k_reweigh_vehicles", &k_reweigh_vehicles},
    {"k_write_average_dists", &k_write_average_dists},
    {"k_write_dists", &k_write_dists},
    {"k_write_dists_txt", &k_write_dists_txt},
    {"k_write_rcs_txt", &k_write_rcs_txt},
    {"k_save_tsv", &k_save_tsv},
    {"k_tsv_downsample", &k_tsv_downsample},
    {"k_N_invert_re", &k_N_invert_re},
    {"k_N_multiply_re", &k_N_multiply_re},
    {"k_chN_factor_re", &k_chN_factor_re},
    {"k_remove_offset", &k_remove_offset},
    {"k_N_multiply_all_re", &k_N_multiply_all_re},
    {"k_factor", &k_factor},
    {"k_N_relabel_re", &k_N_relabel_re},
    {"k_clear_all", &k_clear_all},
    {"k_chN_label_re", &k_chN_label_re},
    {"k_N_rms_re", &k_N_rms_re},
    {"k_N_sum_re", &k_N_sum_re},
    {"k_mean", &k_mean},
    {"k_sumN_re", &k_sumN_re},
    {"k_N_write_stats_re", &k_N_write_stats_re},
    {"k_daily", &k_daily},
    {"k_delta", &k_delta},
    {"k_heavy_and_non_MP", &k_heavy_and_non_MP},
    {"k_invalid_channels", &k_invalid_channels},
    {"k_length", &k_length},
    {"k_maxminavg", &k_maxminavg},
    {"k_offset", &k_offset},
    {"k_slice_s", &k_slice_s},
    {"k_modules", &k_modules},
    {"k_args", &k_args},
    {"k_downstream_modules", &k_downstream_modules},
    {"k_can_drop_swu_data", &k_can_drop_swu_data},
    {"k_core", &k_core},
    {"k_external", &k_external},
    {"k_save_swu_data", &k_save_swu_data},
    {"k_factors", &k_factors},
    {"k_chN_factor_pattern", &k_chN_factor_pattern},
    {"k_datestamps", &k_datestamps},
    {"k_chN_f_pattern", &k_chN_f_pattern},
    {"k_hold", &k_hold},
    {"k_max_delta_V", &k_max_delta_V},
    {"k_nacq_mode", &k_nacq_mode},
    {"k_subinterval_length_s", &k_subinterval_length_s},
    {"k_max_subintervals", &k_max_subintervals},
    {"k_item_N_re", &k_item_N_re},
    {"k_item_prefix", &k_item_prefix},
    {"k_item_N_chars", &k_item_N_chars},
    {"k_comment", &k_comment},
    {"k_force", &k_force},
    {"k_ratio_reference_axle", &k_ratio_reference_axle},
    {"k_ratio_ratios", &k_ratio_ratios},
    {"k_rule_N_re", &k_rule_N_re},
    {"k_rule_prefix", &k_rule_prefix},
    {"k_rule_N_chars", &k_rule_N_chars},
    {"k_input_stage", &k_input_stage},
    {"k_output_stage", &k_output_stage},
    {"k_restart_command", &k_restart_command},
    {"k_engine", &k_engine},
    {"k_disable_dump", &k_disable_dump},
    {"k_disable_nswd", &k_disable_nswd},
    {"k_disable_xml", &k_disable_xml},
    {"k_dump_memory_state", &k_dump_memory_state},
    {"k_fast_replay", &k_fast_replay},
    {"k_internal_chain", &k_internal_chain},
    {"k_default_timeout_s", &k_default_timeout_s},
    {"k_datatax_server", &k_datatax_server},
    {"k_gps_server", &k_gps_server},
    {"k_xml_server", &k_xml_server},
    {"k_fs", &k_fs},
    {"k_data_root", &k_data_root},
    {"k_backup_roots", &k_backup_roots},
    {"k_logger", &k_logger},
    {"k_disable_info_echo", &k_disable_info_echo},
    {"k_enable_txt_echo", &k_enable_txt_echo},
    {"k_parallel", &k_parallel},
    {"k_REPLAY", &k_REPLAY},
    {"k_ENABLED", &k_ENABLED},
    {"k_core_aliases", &k_core_aliases},
    {"k_forms", &k_forms},
    {"k_frm_main_height", &k_frm_main_height},
    {"k_frm_main_list_column_widths", &k_frm_main_list_column_widths},
    {"k_frm_main_list_height", &k_frm_main_list_height},
    {"k_frm_main_width", &k_frm_main_width},
    {"k_sites_dir", &k_sites_dir},
    {"k_autocache", &k_autocache},
    {"k_display_module_queue_size", &k_display_module_queue_size},
    {"k_force_update", &k_force_update},
    {"k_language", &k_language},
    {"k_local_e_parameters", &k_local_e_parameters},
    {"k_mdi", &k_mdi},
    {"k_rxtxlog_visible", &k_rxtxlog_visible},
    {"k_reconnect_button", &k_reconnect_button},
    {"k_vehicle_classes", &k_vehicle_classes},
    {"k_update_channel", &k_update_channel},
    {"k_left_hand_traffic", &k_left_hand_traffic},
    {"k_systems", &k_systems},
    {"k_systemN_re", &k_systemN_re},
    {"k_max_speed_m_per_s", &k_max_speed_m_per_s},
    {"k_min_speed_m_per_s", &k_min_speed_m_per_s},
    {"k_acceleration_mode_enabled", &k_acceleration_mode_enabled},
    {"k_vehicle_mode_enabled", &k_vehicle_mode_enabled},
    {"k_prevent_negative_speeds", &k_prevent_negative_speeds},
    {"k_laneN_speedN_re", &k_laneN_speedN_re},
    {"k_laneN_speedN_chars", &k_laneN_speedN_chars},
    {"k_digital", &k_digital},
    {"k_smp1_ch", &k_smp1_ch},
    {"k_smp2_ch", &k_smp2_ch},
    {"k_smp1_x_m", &k_smp1_x_m},
    {"k_smp2_x_m", &k_smp2_x_m},
    {"k_smp1_moving_average_s", &k_smp1_moving_average_s},
    {"k_smp2_moving_average_s", &k_smp2_moving_average_s},
    {"k_smp1_trigger_above_V", &k_smp1_trigger_above_V},
    {"k_smp2_trigger_above_V", &k_smp2_trigger_above_V},
    {"k_smp1_trigger_below_V", &k_smp1_trigger_below_V},
    {"k_smp2_trigger_below_V", &k_smp2_trigger_below_V},
    {"k_smp1_subtract_envelope", &k_smp1_subtract_envelope},
    {"k_smp2_subtract_envelope", &k_smp2_subtract_envelope},
    {"k_smp1_advanced_filter", &k_smp1_advanced_filter},
    {"k_smp2_advanced_filter", &k_smp2_advanced_filter},
    {"k_expected_speed_m_per_s", &k_expected_speed_m_per_s},
    {"k_smp1_average1_m", &k_smp1_average1_m},
    {"k_smp2_average1_m", &k_smp2_average1_m},
    {"k_smp1_average1_type", &k_smp1_average1_type},
    {"k_smp2_average1_type", &k_smp2_average1_type},
    {"k_smp1_sg1_order", &k_smp1_sg1_order},
    {"k_smp2_sg1_order", &k_smp2_sg1_order},
    {"k_smp1_average2_m", &k_smp1_average2_m},
    {"k_smp2_average2_m", &k_smp2_average2_m},
    {"k_smp1_average2_type", &k_smp1_average2_type},
    {"k_smp2_average2_type", &k_smp2_average2_type},
    {"k_smp1_sg2_order", &k_smp1_sg2_order},
    {"k_smp2_sg2_order", &k_smp2_sg2_order},
    {"k_use_in_vehicle_mode", &k_use_in_vehicle_mode},
    {"k_vehicle_mode", &k_vehicle_mode},
    {"k_speed_error_correction_enabled", &k_speed_error_correction_enabled},
    {"k_speed_error_average_points", &k_speed_error_average_points},
    {"k_speed_error_max_deviation_pct", &k_speed_error_max_deviation_pct},
    {"k_number_of_strips", &k_number_of_strips},
    {"k_channels_stripN_pattern", &k_channels_stripN_pattern},
    {"k_contribution_laneN_re", &k_contribution_laneN_re},
    {"k_black_hole", &k_black_hole},
    {"k_clear_all_diags", &k_clear_all_diags},
    {"k_delay_s", &k_delay_s},
    {"k_access_violation_probability_pct", &k_access_violation_probability_pct},
    {"k_division_by_zero_probability_pct", &k_division_by_zero_probability_pct},
    {"k_suicide_probability_pct", &k_suicide_probability_pct},
    {"k_timeout_probability_pct", &k_timeout_probability_pct},
    {"k_randomise", &k_randomise},
    {"k_complement_trigger", &k_complement_trigger},
    {"k_block_mode", &k_block_mode},
    {"k_chop_mode", &k_chop_mode},
    {"k_manual_mode", &k_manual_mode},
    {"k_max_event_length_s", &k_max_event_length_s},
    {"k_min_idle_time_s", &k_min_idle_time_s},
    {"k_psdp_mode", &k_psdp_mode},
    {"k_save_txt_files", &k_save_txt_files},
    {"k_block", &k_block},
    {"k_block_length_s", &k_block_length_s},
    {"k_prepend_s", &k_prepend_s},
    {"k_unconditional", &k_unconditional},
    {"k_chop", &k_chop},
    {"k_psdp", &k_psdp},
    {"k_min_length_pct", &k_min_length_pct},
    {"k_dump_unused_data", &k_dump_unused_data},
    {"k_trigger_above_V", &k_trigger_above_V},
    {"k_trigger_below_V", &k_trigger_below_V},
    {"k_conditions", &k_conditions},
    {"k_condition", &k_condition},
    {"k_max_axles", &k_max_axles},
    {"k_laneN_adN_re", &k_laneN_adN_re},
    {"k_laneN_adN_chars", &k_laneN_adN_chars},
    {"k_correction_m", &k_correction_m},
    {"k_tube_length_m", &k_tube_length_m},
    {"k_x_m", &k_x_m},
    {"k_carriage_mode", &k_carriage_mode},
    {"k_force_split_after_axle", &k_force_split_after_axle},
    {"k_split_single_axle", &k_split_single_axle},
    {"k_split_single_axle_distance_m", &k_split_single_axle_distance_m},
    {"k_laneN_admpN_re", &k_laneN_admpN_re},
    {"k_laneN_admpN_chars", &k_laneN_admpN_chars},
    {"k_autoshift", &k_autoshift},
    {"k_channel_factors", &k_channel_factors},
    {"k_comparison_factor", &k_comparison_factor},
    {"k_ats_cutoff", &k_ats_cutoff},
    {"k_ats_start_pct", &k_ats_start_pct},
    {"k_ats_step_pct", &k_ats_step_pct},
    {"k_ats_stop_pct", &k_ats_stop_pct},
    {"k_average1_m", &k_average1_m},
    {"k_average1_type", &k_average1_type},
    {"k_average2_m", &k_average2_m},
    {"k_average2_type", &k_average2_type},
    {"k_difference_type", &k_difference_type},
    {"k_qmm_enabled", &k_qmm_enabled},
    {"k_qmm_min_value_pct", &k_qmm_min_value_pct},
    {"k_qmm_delta_pct", &k_qmm_delta_pct},
    {"k_sg1_order", &k_sg1_order},
    {"k_sg2_order", &k_sg2_order},
    {"k_subtract_envelope_enabled", &k_subtract_envelope_enabled},
    {"k_subtract_envelope_below_pct", &k_subtract_envelope_below_pct},
    {"k_subtract_envelope_split_m", &k_subtract_envelope_split_m},
    {"k_tpt_enabled", &k_tpt_enabled},
    {"k_tpt_threshold_pct", &k_tpt_threshold_pct},
    {"k_use_max_diff", &k_use_max_diff},
    {"k_classes", &k_classes},
    {"k_country_code", &k_country_code},
    {"k_group_max_distance_m", &k_group_max_distance_m},
    {"k_min_2axle_truck_distance_m", &k_min_2axle_truck_distance_m},
    {"k_min_avg_axle_weight_kN", &k_min_avg_axle_weight_kN},
    {"k_unclassified_vehicle_subclass", &k_unclassified_vehicle_subclass},
    {"k_uncategorised_vehicle_category", &k_uncategorised_vehicle_category},
    {"k_subclass_N_re", &k_subclass_N_re},
    {"k_subclass_prefix", &k_subclass_prefix},
    {"k_subclass_N_chars", &k_subclass_N_chars},
    {"k_append_m", &k_append_m},
    {"k_axle_configuration", &k_axle_configuration},
    {"k_category", &k_category},
    {"k_group", &k_group},
    {"k_lower_GVW_limit_kN", &k_lower_GVW_limit_kN},
    {"k_max_axle_weight_kN", &k_max_axle_weight_kN},
    {"k_max_GVW_kN", &k_max_GVW_kN},
    {"k_number_of_axles", &k_number_of_axles},
    {"k_prepend_m", &k_prepend_m},
    {"k_reclassify_down_to_subclass", &k_reclassify_down_to_subclass},
    {"k_reclassify_up_to_subclass", &k_reclassify_up_to_subclass},
    {"k_tyre_type", &k_tyre_type},
    {"k_upper_GVW_limit_kN", &k_upper_GVW_limit_kN},
    {"k_site_name", &k_site_name},
    {"k_gps_location", &k_gps_location},
    {"k_road_section", &k_road_section},
    {"k_bridge_separator_m", &k_bridge_separator_m},
    {"k_width_m", &k_width_m},
    {"k_length_m", &k_length_m},
    {"k_length1_m", &k_length1_m},
    {"k_length2_m", &k_length2_m},
    {"k_number_of_spans", &k_number_of_spans},
    {"k_designation", &k_designation},
    {"k_number_of_lanes", &k_number_of_lanes},
    {"k_direction1", &k_direction1},
    {"k_direction2", &k_direction2},
    {"k_name", &k_name},
    {"k_lane_width_m", &k_lane_width_m},
    {"k_pavement_width_m", &k_pavement_width_m},
    {"k_emergency_lane_width_m", &k_emergency_lane_width_m},
    {"k_common", &k_common},
    {"k_divider_width_m", &k_divider_width_m},
    {"k_sensor_y_min_offset_m", &k_sensor_y_min_offset_m},
    {"k_sensor_y_max_offset_m", &k_sensor_y_max_offset_m},
    {"k_ad_type", &k_ad_type},
    {"k_sensors", &k_sensors},
    {"k_digital_sensors", &k_digital_sensors},
    {"k_chN_x_m_fmt", &k_chN_x_m_fmt},
    {"k_chN_y_m_fmt", &k_chN_y_m_fmt},
    {"k_chN_role_fmt", &k_chN_role_fmt},
    {"k_name_X_pattern", &k_name_X_pattern},
    {"k_voltageN_pattern", &k_voltageN_pattern},
    {"k_weighN_N_fmt", &k_weighN_N_fmt},
    {"k_weighN_N_pattern", &k_weighN_N_pattern},
    {"k_laneN_speedN_smpN_fmt", &k_laneN_speedN_smpN_fmt},
    {"k_laneN_admpN_fmt", &k_laneN_admpN_fmt},
    {"k_laneN_speedN_smpN_pattern", &k_laneN_speedN_smpN_pattern},
    {"k_laneN_admpN_pattern", &k_laneN_admpN_pattern},
    {"k_sensor_name_pattern", &k_sensor_name_pattern},
    {"k_wN_N_pattern", &k_wN_N_pattern},
    {"k_sNNN_pattern", &k_sNNN_pattern},
    {"k_aNN_pattern", &k_aNN_pattern},
    {"k_sensor_short_name_pattern", &k_sensor_short_name_pattern},
    {"k_vehicles", &k_vehicles},
    {"k_ids", &k_ids},
    {"k_vehicle_runs", &k_vehicle_runs},
    {"k_itemN_fmt", &k_itemN_fmt},
    {"k_axle_dist", &k_axle_dist},
    {"k_axle_weight", &k_axle_weight},
    {"k_license_plate", &k_license_plate},
};

// The groups captured by the first match of `pattern` in `subject` (an unset group
// gives an empty text), or nothing when it does not match.
std::optional<std::vector<std::string>> pcre_search(const std::string& pattern,
                                                    const std::string& subject) {
    // pcre_compile fills in both the message and the offset when it fails, but only the message is
    // reported.
    const char* error = nullptr;
    int error_offset = 0;
    // The compiled pattern is owned with pcre_free as its deleter, so it is released on every
    // return path.
    std::unique_ptr<pcre, void (*)(void*)> re(
        pcre_compile(pattern.c_str(), 0, &error, &error_offset, nullptr), pcre_free);
    // A pattern that does not compile records a test failure and reads as no match.
    if (!re) {
        ADD_FAILURE() << "'" << pattern << "' does not compile: " << error;
        return std::nullopt;
    }
    // PCRE uses the first two-thirds of the vector for start and end pairs, so 60 ints hold the
    // whole match and 19 groups. The largest pattern here has 8.
    int ovector[60];
    const int rc = pcre_exec(re.get(), nullptr, subject.data(), static_cast<int>(subject.size()), 0,
                             0, ovector, 60);
    // A negative code means no match. A zero code, meaning too many groups for the vector, cannot
    // arise with these patterns.
    if (rc < 0) return std::nullopt;
    std::vector<std::string> groups;
    // rc is one more than the highest group that took part. Trailing groups that took no part are
    // therefore left out, while unset groups before the highest become empty texts: "w1" against
    // the short-name pattern yields just {"1"}.
    for (int i = 1; i < rc; ++i)
        if (ovector[2 * i] >= 0)
            groups.push_back(subject.substr(ovector[2 * i], ovector[2 * i + 1] - ovector[2 * i]));
        else
            groups.emplace_back();
    return groups;
}

// A value counts as a printf format when it holds %d. Callers check this before is_expression.
bool is_format(const std::string& v) { return v.find("%d") != std::string::npos; }
// Any anchor, opening bracket or backslash marks a value as a regular expression.
bool is_expression(const std::string& v) { return v.find_first_of("^$(\\") != std::string::npos; }

// The search resumes after the inserted text, so a replacement is never rescanned. Replacing "__"
// with "_" turns "___" into "__", and the loop ends once no match remains after pos.
std::string replace_all(std::string s, const std::string& from, const std::string& to) {
    for (size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size())
        s.replace(pos, from.size(), to);
    return s;
}

// The identifier stem of a key, format or expression: numbers become N, any text X,
// anchors, groups and '?' go, and "__unit" becomes "_unit" with % and m/s spelt out.
std::string stem_of(std::string v) {
    // A format only has its %d replaced: "lane%d_cf%d" becomes "laneN_cfN".
    if (is_format(v)) {
        v = replace_all(v, "%d", "N");
    } else if (is_expression(v)) {
        // Grouped and longer digit forms go first, because replacing \d first would turn (\d+)
        // into (N+) and leave a stray '+'. For example, ^lane(\d)_cf(\d+)$ becomes ^lane(\d)_cfN$
        // and then ^laneN_cfN$.
        for (const char* number : {"(\\d+)", "(\\d)", "\\d+", "\\d"}) v = replace_all(v, number, "N");
        // name_(.*)$ becomes name_X$ here, and name_X once the anchor goes.
        v = replace_all(v, "(.*)", "X");
        // Dropping brackets and '?' reduces wN(_N)? to wN_N and ^laneN_cfN$ to laneN_cfN.
        for (const char* dropped : {"^", "$", "(", ")", "?"}) v = replace_all(v, dropped, "");
    }
    // Unit spellings are fixed before the general collapse; otherwise "adjust_W1__%" would first
    // turn into "adjust_W1_%". In this order it becomes "adjust_W1_pct", "max_speed__m/s" becomes
    // "max_speed_m_per_s", and "GVW_limits__kN" becomes "GVW_limits_kN".
    v = replace_all(v, "__%", "_pct");
    v = replace_all(v, "__m/s", "_m_per_s");
    return replace_all(v, "__", "_");
}

bool ends_with(const std::string& s, const std::string& tail) {
    // The size check comes first so the start position for compare cannot wrap below zero.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// printf with the constant's own format, as callers build family names.
std::string format_name(const std::string& format, const std::vector<int>& numbers) {
    // 64 bytes is room for every name built here, and snprintf cuts anything longer.
    char buffer[64];
    // A variadic call needs its argument count fixed in code, so the size of numbers picks the
    // call. Any other count records a failure and gives an empty name.
    switch (numbers.size()) {
    // k_laneN_dcf_fmt with {3} gives "lane3_dcf", as FamilyMembersAgree checks.
    case 1: std::snprintf(buffer, sizeof buffer, format.c_str(), numbers[0]); break;
    case 2: std::snprintf(buffer, sizeof buffer, format.c_str(), numbers[0], numbers[1]); break;
    case 3:
        // k_laneN_speedN_smpN_fmt with {12, 3, 2} gives "lane12_speed3_smp2".
        std::snprintf(buffer, sizeof buffer, format.c_str(), numbers[0], numbers[1], numbers[2]);
        break;
    default: ADD_FAILURE() << "no format takes " << numbers.size() << " numbers"; return {};
    }
    return buffer;
}

}  // namespace

TEST(ConfKeys, VocabularyHas530DistinctPrintableValuesAndIdentifiers) {
    std::set<std::string> identifiers;
    std::set<std::string> values;
    // Addresses are gathered as well, so an entry listed twice leaves this set short even when its
    // identifier text differs.
    std::set<const std::string*> objects;
    for (const Named_key& key : all_keys) {
        identifiers.insert(key.identifier);
        values.insert(*key.value);
        objects.insert(key.value);
        EXPECT_FALSE(key.value->empty()) << key.identifier;
        // Each character must lie between '!' and '~', which excludes spaces, control characters
        // and non-ASCII bytes.
        for (char c : *key.value) EXPECT_TRUE(c > ' ' && c <= '~') << key.identifier;
    }
    // Three sets of 530 mean no constant is listed twice, no identifier is reused and no two
    // constants share a value.
    EXPECT_EQ(identifiers.size(), 530u);
    EXPECT_EQ(values.size(), 530u);
    EXPECT_EQ(objects.size(), 530u);
}

TEST(ConfKeys, EveryIdentifierFollowsFromItsValue) {
    // These three values are pinned literally because their derived stems do not give their
    // identifiers. The two sensor patterns are alternations, and the timestamp expression turns
    // into a run of N.
    const std::map<std::string, std::string> named_apart = {
        {"k_timestamp_m_per_s_re", R"(^(\d\d\d\d-\d\d-\d\d-\d\d-\d\d-\d\d-\d\d\d)__m/s$)"},
        {"k_sensor_name_pattern", R"(weigh(\d+)_(\d+)|lane(\d+)_speed(\d+)_smp(\d+)|lane(\d+)_admp(\d+))"},
        {"k_sensor_short_name_pattern", R"(w(\d+)(_(\d+))?|s(\d)(\d)(\d)?|a(\d)(\d)?)"},
    };
    // family_stem survives from one entry to the next, carrying the last format or expression
    // forward to any letter set listed after it.
    std::string family_stem;
    int prefixes = 0;
    int letter_sets = 0;
    for (const Named_key& key : all_keys) {
        const std::string id = key.identifier;
        const std::string& v = *key.value;
        if (named_apart.count(id)) {
            EXPECT_EQ(v, named_apart.at(id));
            continue;
        }
        std::string expected;
        if (ends_with(id, "_chars")) {
            // A letter set is named after the family member just before it.
            expected = "k_" + family_stem + "_chars";
            ++letter_sets;
        } else if (ends_with(v, "_") && ends_with(id, "_prefix")) {
            expected = "k_" + v.substr(0, v.size() - 1) + "_prefix";
            ++prefixes;
        } else if (is_format(v)) {
            family_stem = stem_of(v);
            expected = "k_" + family_stem + "_fmt";
        } else if (is_expression(v)) {
            family_stem = stem_of(v);
            // Only a leading '^' makes a name end in _re. channels_strip(\d+)$ ends with an anchor
            // yet is named k_channels_stripN_pattern.
            expected = "k_" + family_stem + (v[0] == '^' ? "_re" : "_pattern");
        } else {
            // Plain values keep their case, so REPLAY and enabled give k_REPLAY and k_enabled, and
            // "sampling_rate__Hz" gives k_sampling_rate_Hz.
            expected = "k_" + stem_of(v);
        }
        EXPECT_EQ(id, expected) << "value '" << v << "'";
    }
    // Three prefixes and eight letter sets are the counts of such constants in all_keys, so each
    // must have been reached through its own branch.
    EXPECT_EQ(prefixes, 3);
    EXPECT_EQ(letter_sets, 8);
}

TEST(ConfKeys, WorkedExamplesOfTheNamingRule) {
    // The pairs pin concrete values for the naming rule: the double underscore before units, % and
    // m/s written literally, and upper and lower case told apart.
    const std::pair<const std::string*, const char*> examples[] = {
        {&k_GVW_limits_kN, "GVW_limits__kN"},
        {&k_REPLAY, "REPLAY"},
        {&k_ENABLED, "ENABLED"},
        {&k_enabled, "enabled"},
        {&k_N, "N"},
        {&k_sampling_rate_Hz, "sampling_rate__Hz"},
        {&k_adjust_W1_pct, "adjust_W1__%"},
        {&k_min_length_pct, "min_length__%"},
        {&k_max_speed_m_per_s, "max_speed__m/s"},
        {&k_poll_interval_ms, "poll_interval__ms"},
        {&k_hold_value_on_digital_port_for_msec, "hold_value_on_digital_port_for__msec"},
        {&k_ranges_V, "ranges__V"},
        {&k_ranges_us, "ranges__us"},
        {&k_laneN_cfN_fmt, "lane%d_cf%d"},
        {&k_chN_x_m_fmt, "ch%d_x__m"},
        {&k_laneN_cfN_re, R"(^lane(\d)_cf(\d+)$)"},
        {&k_N_invert_re, R"(^\d+_invert$)"},
        {&k_voltageN_pattern, R"(voltage(\d+))"},
        {&k_channels_stripN_pattern, R"(channels_strip(\d+)$)"},
        {&k_name_X_pattern, "name_(.*)$"},
        {&k_wN_N_pattern, R"(w(\d+)(_(\d+))?)"},
        {&k_item_prefix, "item_"},
        {&k_rule_prefix, "rule_"},
        {&k_subclass_prefix, "subclass_"},
        {&k_laneN_cfN_chars, "acefln_"},
        {&k_item_N_chars, "eimt_"},
        {&k_timestamp_m_per_s_re, R"(^(\d\d\d\d-\d\d-\d\d-\d\d-\d\d-\d\d-\d\d\d)__m/s$)"},
    };
    for (const auto& [constant, value] : examples) EXPECT_EQ(*constant, value);
}

TEST(ConfKeys, JoinedPatternsConcatenateTheirParts) {
    // Each combined sensor pattern is the per-kind patterns joined by '|'. It is checked both as a
    // concatenation and as literal text.
    EXPECT_EQ(k_sensor_name_pattern,
              k_weighN_N_pattern + "|" + k_laneN_speedN_smpN_pattern + "|" + k_laneN_admpN_pattern);
    EXPECT_EQ(k_sensor_name_pattern,
              R"(weigh(\d+)_(\d+)|lane(\d+)_speed(\d+)_smp(\d+)|lane(\d+)_admp(\d+))");
    EXPECT_EQ(k_sensor_short_name_pattern, k_wN_N_pattern + "|" + k_sNNN_pattern + "|" + k_aNN_pattern);
    EXPECT_EQ(k_sensor_short_name_pattern, R"(w(\d+)(_(\d+))?|s(\d)(\d)(\d)?|a(\d)(\d)?)");
}

// Number of distinct values that carry each unit after their double underscore.
TEST(ConfKeys, UnitsAreCountedAsDocumented) {
    const std::map<std::string, int> expected = {
        {"m", 48}, {"s", 22}, {"%", 17}, {"V", 14}, {"Hz", 8}, {"kN", 7},  {"m/s", 7},
        {"ms", 3}, {"msec", 1}, {"ohm", 2}, {"us", 1}, {"C", 1}, {"h", 1},
    };
    std::map<std::string, int> counted;
    for (const Named_key& key : all_keys) {
        const std::string& v = *key.value;
        // rfind takes the last double underscore, so the unit is whatever follows it.
        const size_t pos = v.rfind("__");
        if (pos == std::string::npos) continue;
        std::string unit = v.substr(pos + 2);
        // An anchored value such as the timestamp expression ends in $, which is dropped so the
        // value counts under m/s.
        if (ends_with(unit, "$")) unit.pop_back();
        // Tails that still hold '_' are skipped, so words after a double underscore that are not a
        // bare unit go uncounted.
        if (unit.find('_') == std::string::npos) ++counted[unit];
    }
    // Values are distinct, so each count is also a number of constants.
    EXPECT_EQ(counted, expected);
}

TEST(ConfKeys, EveryExpressionCompiles) {
    int expressions = 0;
    for (const Named_key& key : all_keys) {
        // Expressions are picked by the same test the naming rule uses.
        if (!is_expression(*key.value)) continue;
        ++expressions;
        const char* error = nullptr;
        int error_offset = 0;
        // Compiled with default options, as pcre_search does.
        pcre* re = pcre_compile(key.value->c_str(), 0, &error, &error_offset, nullptr);
        EXPECT_NE(re, nullptr) << key.identifier << ": " << (error ? error : "");
        pcre_free(re);
    }
    // The count catches a value moving between plain text and expression unnoticed.
    EXPECT_EQ(expressions, 38);
}

// A family's expression matches the names its format or prefix builds and captures
// their numbers, and its letter set holds exactly the other characters of those names.
TEST(ConfKeys, FamilyMembersAgree) {
    struct Family {
        const std::string* expression;
        const std::string* builder;  // format or bare prefix; none for some families
        const std::string* letters;
        std::vector<int> numbers;
        const char* name;  // the name the numbers give
        // When captures is false, the search must return an empty group list even though the name
        // matches.
        bool captures;
    };
    const Family families[] = {
        {&k_laneN_dcf_re, &k_laneN_dcf_fmt, nullptr, {3}, "lane3_dcf", true},
        {&k_laneN_cfN_re, &k_laneN_cfN_fmt, &k_laneN_cfN_chars, {2, 11}, "lane2_cf11", true},
        {&k_default_il_laneN_re, &k_default_il_laneN_fmt, &k_default_il_laneN_chars, {10},
         "default_il_lane10", false},
        {&k_item_N_re, &k_item_prefix, &k_item_N_chars, {7}, "item_7", false},
        {&k_rule_N_re, &k_rule_prefix, &k_rule_N_chars, {12}, "rule_12", false},
        {&k_laneN_speedN_re, nullptr, &k_laneN_speedN_chars, {1, 12}, "lane1_speed12", false},
        {&k_laneN_adN_re, nullptr, &k_laneN_adN_chars, {2, 3}, "lane2_ad3", false},
        {&k_laneN_admpN_re, nullptr, &k_laneN_admpN_chars, {4, 56}, "lane4_admp56", false},
        {&k_subclass_N_re, &k_subclass_prefix, &k_subclass_N_chars, {15}, "subclass_15", false},
        {&k_weighN_N_pattern, &k_weighN_N_fmt, nullptr, {1, 2}, "weigh1_2", true},
        {&k_laneN_speedN_smpN_pattern, &k_laneN_speedN_smpN_fmt, nullptr, {12, 3, 2},
         "lane12_speed3_smp2", true},
        {&k_laneN_admpN_pattern, &k_laneN_admpN_fmt, nullptr, {12, 345}, "lane12_admp345", true},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(*f.expression);
        // A format is filled by format_name. A bare prefix is followed by the first number, so
        // "item_" with 7 gives "item_7".
        if (f.builder) {
            const std::string built = is_format(*f.builder)
                                          ? format_name(*f.builder, f.numbers)
                                          : *f.builder + std::to_string(f.numbers.at(0));
            EXPECT_EQ(built, f.name);
        }
        std::vector<std::string> numbers;
        for (int n : f.numbers) numbers.push_back(std::to_string(n));
        // ASSERT ends the whole test on a miss, since the checks below need the groups.
        const auto groups = pcre_search(*f.expression, f.name);
        ASSERT_TRUE(groups);
        // When captures is set, the groups must be the numbers' decimal texts in order:
        // "lane2_cf11" gives {"2", "11"}.
        EXPECT_EQ(*groups, f.captures ? numbers : std::vector<std::string>{});
        if (f.letters) {
            // The name is split by the letter set. "lane2_cf11" against "acefln_" leaves 2, 1, 1
            // outside the set, which must join to "211", the numbers in order. Inside the set it
            // leaves l, a, n, e, _, c, f, which must be the set itself.
            std::string digits;
            std::set<char> fixed;
            for (char c : std::string(f.name))
                if (f.letters->find(c) == std::string::npos)
                    digits += c;
                else
                    fixed.insert(c);
            std::string all_digits;
            for (const std::string& n : numbers) all_digits += n;
            EXPECT_EQ(digits, all_digits);
            EXPECT_EQ(fixed, std::set<char>(f.letters->begin(), f.letters->end()));
            // If the set matches in content but the letter string is longer than its distinct
            // letters, a letter is listed twice.
            EXPECT_EQ(fixed.size(), f.letters->size()) << "each character once";
        }
    }
}

TEST(ConfKeys, ExpressionsMatchWhatTheirAnchorsAllow) {
    // The cases contrast _re and _pattern: ch2_factor inside "xch2_factor_y" matches the pattern
    // but not the anchored expression. The greedy (.*) takes "a_name_b" from "name_a_name_b"
    // because the search starts at the first "name_".
    struct Case {
        const std::string* expression;
        const char* subject;
        std::optional<std::vector<std::string>> groups;  // nothing: no match
    };
    using G = std::vector<std::string>;
    const Case cases[] = {
        // One-digit lanes in the anchored lane families; a format can build more.
        {&k_laneN_cfN_re, "lane12_cf1", std::nullopt},
        {&k_laneN_cfN_re, "lane2_cf11x", std::nullopt},
        {&k_laneN_m_per_s_re, "lane3__m/s", G{"3"}},
        {&k_laneN_m_per_s_re, "lane12__m/s", std::nullopt},
        {&k_laneN_admpN_pattern, "x_lane12_admp345_y", G{"12", "345"}},
        {&k_timestamp_m_per_s_re, "2023-07-14-09-05-31-042__m/s", G{"2023-07-14-09-05-31-042"}},
        {&k_timestamp_m_per_s_re, "2023-7-14-09-05-31-042__m/s", std::nullopt},
        {&k_timestamp_m_per_s_re, "2023-07-14-09-05-31-042__m", std::nullopt},
        {&k_N_invert_re, "3_invert", G{}},
        {&k_N_invert_re, "12_invert", G{}},
        {&k_N_invert_re, "invert_3", std::nullopt},
        {&k_N_invert_re, "3_invert_x", std::nullopt},
        {&k_default_il_laneN_re, "default_il_lane1", G{}},
        {&k_chN_factor_pattern, "xch2_factor_y", G{"2"}},
        {&k_chN_factor_re, "xch2_factor_y", std::nullopt},
        {&k_chN_factor_re, "ch2_factor", G{"2"}},
        {&k_systemN_re, "system0", G{"0"}},
        {&k_systemN_re, "system9", G{"9"}},
        {&k_systemN_re, "system10", std::nullopt},
        {&k_channels_stripN_pattern, "xchannels_strip2", G{"2"}},
        {&k_channels_stripN_pattern, "channels_strip2x", std::nullopt},
        {&k_subclass_N_re, "subclass_3", G{}},
        {&k_name_X_pattern, "name_lane1", G{"lane1"}},
        {&k_name_X_pattern, "name_a_name_b", G{"a_name_b"}},
        {&k_voltageN_pattern, "voltage12", G{"12"}},
        {&k_sensor_name_pattern, "weigh1_2", G{"1", "2"}},
        {&k_sensor_name_pattern, "lane1_speed2_smp1", G{"", "", "1", "2", "1"}},
        {&k_sensor_name_pattern, "xx_lane2_admp3_yy", G{"", "", "", "", "", "2", "3"}},
        {&k_sensor_name_pattern, "lane2_speed3", std::nullopt},
        {&k_sensor_short_name_pattern, "w1", G{"1"}},
        {&k_sensor_short_name_pattern, "w1_2", G{"1", "_2", "2"}},
        {&k_sensor_short_name_pattern, "s12", G{"", "", "", "1", "2"}},
        {&k_sensor_short_name_pattern, "s123", G{"", "", "", "1", "2", "3"}},
        {&k_sensor_short_name_pattern, "a1", G{"", "", "", "", "", "", "1"}},
        {&k_sensor_short_name_pattern, "xa12", G{"", "", "", "", "", "", "1", "2"}},
        {&k_sensor_short_name_pattern, "s1", std::nullopt},
    };
    // Group numbers run across all alternatives of the combined patterns. A later alternative
    // therefore reports empty texts for the earlier groups and omits trailing ones: "s12" gives
    // five entries and "s123" six. "w1_2" also returns "_2" from the optional outer group.
    for (const Case& c : cases)
        EXPECT_EQ(pcre_search(*c.expression, c.subject), c.groups)
            << "'" << *c.expression << "' on '" << c.subject << "'";
}
