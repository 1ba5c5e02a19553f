// The results report as the service sends it: every amount in cents.
import { DASHBOARD_API } from '../api/paths';

export const REPORTS_KEY = `${DASHBOARD_API}/reports`;

export interface WeeklyComparison {
  without_ruvo_cents?: number;
  with_ruvo_cents?: number;
}

export interface ObjectionRow {
  objection?: string;
  label?: string;
  conversations?: number;
  booked?: number;
  /** 0..1 */
  conversion_rate?: number;
}

export interface ReportSummary {
  period_label?: string;
  recovered_cents?: number;
  investment_cents?: number;
  calls_caught?: number;
  jobs_booked?: number;
  follow_ups?: number;
  reviews_asked?: number;
  customers_reactivated?: number;
  messages_handled?: number;
  sparkline_cents?: number[];
  comparison?: {
    without_ruvo_cents?: number;
    with_ruvo_cents?: number;
    gain_cents?: number;
    roi_multiple?: number;
    weekly?: WeeklyComparison[];
  };
  since_signup?: {
    days?: number;
    recovered_cents?: number;
    without_ruvo_cents?: number;
    investment_cents?: number;
  };
  conversion_by_objection?: ObjectionRow[];
}
