<?xml version='1.0' encoding='UTF-8'?>
<tileset version="1.8" name="tiles_1" tilecount="439" tilewidth="52" tileheight="52" spacing="4" margin="2" columns="24">
 <image source="../images/1x/tiles_1.png" width="1344" height="1064" />
 <tile id="92">
  <properties>
   <property name="drawn" value="0,36,52,16" />
  </properties>
 </tile>
 <tile id="94">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="95">
  <properties>
   <property name="drawn" value="40,38,12,14" />
  </properties>
 </tile>
 <tile id="98">
  <properties>
   <property name="drawn" value="0,0,40,44" />
  </properties>
 </tile>
 <tile id="99">
  <properties>
   <property name="drawn" value="0,48,4,4" />
  </properties>
 </tile>
 <tile id="102">
  <properties>
   <property name="drawn" value="8,0,44,38" />
  </properties>
 </tile>
 <tile id="103">
  <properties>
   <property name="drawn" value="0,10,52,42" />
  </properties>
 </tile>
 <tile id="105">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="106">
  <properties>
   <property name="drawn" value="38,36,14,16" />
  </properties>
 </tile>
 <tile id="109">
  <properties>
   <property name="drawn" value="0,0,32,18" />
  </properties>
 </tile>
 <tile id="110">
  <properties>
   <property name="drawn" value="0,48,24,4" />
  </properties>
 </tile>
 <tile id="113">
  <properties>
   <property name="drawn" value="16,0,36,12" />
  </properties>
 </tile>
 <tile id="114">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="116">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="118">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="120">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="121">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="123">
  <properties>
   <property name="drawn" value="0,0,52,46" />
  </properties>
 </tile>
 <tile id="124">
  <properties>
   <property name="drawn" value="44,48,8,4" />
  </properties>
 </tile>
 <tile id="127">
  <properties>
   <property name="drawn" value="0,0,40,36" />
  </properties>
 </tile>
 <tile id="128">
  <properties>
   <property name="drawn" value="0,42,10,10" />
  </properties>
 </tile>
 <tile id="131">
  <properties>
   <property name="drawn" value="12,0,40,40" />
  </properties>
 </tile>
 <tile id="132">
  <properties>
   <property name="drawn" value="0,20,52,32" />
  </properties>
 </tile>
 <tile id="134">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="135">
  <properties>
   <property name="drawn" value="38,46,14,6" />
  </properties>
 </tile>
 <tile id="138">
  <properties>
   <property name="drawn" value="0,0,20,14" />
  </properties>
 </tile>
 <tile id="139">
  <properties>
   <property name="drawn" value="0,42,10,10" />
  </properties>
 </tile>
 <tile id="142">
  <properties>
   <property name="drawn" value="12,0,40,14" />
  </properties>
 </tile>
 <tile id="143">
  <properties>
   <property name="drawn" value="0,16,52,36" />
  </properties>
 </tile>
 <tile id="145">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="147">
  <properties>
   <property name="drawn" value="0,0,52,46" />
  </properties>
 </tile>
 <tile id="149">
  <properties>
   <property name="drawn" value="0,0,52,46" />
  </properties>
 </tile>
 <tile id="150">
  <properties>
   <property name="drawn" value="0,36,52,16" />
  </properties>
 </tile>
 <tile id="153">
  <properties>
   <property name="drawn" value="42,48,10,4" />
  </properties>
 </tile>
 <tile id="156">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="159">
  <properties>
   <property name="drawn" value="10,0,42,52" />
  </properties>
 </tile>
 <tile id="160">
  <properties>
   <property name="drawn" value="0,18,52,34" />
  </properties>
 </tile>
 <tile id="162">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="163">
  <properties>
   <property name="drawn" value="30,44,22,8" />
  </properties>
 </tile>
 <tile id="166">
  <properties>
   <property name="drawn" value="0,0,50,14" />
  </properties>
 </tile>
 <tile id="167">
  <properties>
   <property name="drawn" value="0,48,8,4" />
  </properties>
 </tile>
 <tile id="170">
  <properties>
   <property name="drawn" value="18,0,34,26" />
  </properties>
 </tile>
 <tile id="171">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="178">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="181">
  <properties>
   <property name="drawn" value="48,40,4,12" />
  </properties>
 </tile>
 <tile id="184">
  <properties>
   <property name="drawn" value="0,0,44,52" />
  </properties>
 </tile>
 <tile id="187">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="188">
  <properties>
   <property name="drawn" value="0,14,52,38" />
  </properties>
 </tile>
 <tile id="191">
  <properties>
   <property name="drawn" value="44,40,8,12" />
  </properties>
 </tile>
 <tile id="194">
  <properties>
   <property name="drawn" value="0,0,38,26" />
  </properties>
 </tile>
 <tile id="197">
  <properties>
   <property name="drawn" value="4,0,48,18" />
  </properties>
 </tile>
 <tile id="198">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="200">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="202">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="205">
  <properties>
   <property name="drawn" value="0,34,52,18" />
  </properties>
 </tile>
 <tile id="207">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="208">
  <properties>
   <property name="drawn" value="46,42,6,10" />
  </properties>
 </tile>
 <tile id="211">
  <properties>
   <property name="drawn" value="0,0,42,44" />
  </properties>
 </tile>
 <tile id="212">
  <properties>
   <property name="drawn" value="0,40,14,12" />
  </properties>
 </tile>
 <tile id="215">
  <properties>
   <property name="drawn" value="10,0,42,40" />
  </properties>
 </tile>
 <tile id="216">
  <properties>
   <property name="drawn" value="0,16,52,36" />
  </properties>
 </tile>
 <tile id="218">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="219">
  <properties>
   <property name="drawn" value="44,42,8,10" />
  </properties>
 </tile>
 <tile id="222">
  <properties>
   <property name="drawn" value="0,0,24,18" />
  </properties>
 </tile>
 <tile id="223">
  <properties>
   <property name="drawn" value="0,40,24,12" />
  </properties>
 </tile>
 <tile id="226">
  <properties>
   <property name="drawn" value="30,0,22,14" />
  </properties>
 </tile>
 <tile id="227">
  <properties>
   <property name="drawn" value="0,14,52,38" />
  </properties>
 </tile>
 <tile id="229">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="231">
  <properties>
   <property name="drawn" value="0,0,52,42" />
  </properties>
 </tile>
 <tile id="233">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="234">
  <properties>
   <property name="drawn" value="0,36,52,16" />
  </properties>
 </tile>
 <tile id="236">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="239">
  <properties>
   <property name="drawn" value="0,0,44,40" />
  </properties>
 </tile>
 <tile id="240">
  <properties>
   <property name="drawn" value="0,42,10,10" />
  </properties>
 </tile>
 <tile id="243">
  <properties>
   <property name="drawn" value="10,0,42,44" />
  </properties>
 </tile>
 <tile id="244">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="246">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="249">
  <properties>
   <property name="drawn" value="0,0,34,14" />
  </properties>
 </tile>
 <tile id="250">
  <properties>
   <property name="drawn" value="0,38,18,14" />
  </properties>
 </tile>
 <tile id="253">
  <properties>
   <property name="drawn" value="18,0,34,18" />
  </properties>
 </tile>
 <tile id="254">
  <properties>
   <property name="drawn" value="0,12,52,40" />
  </properties>
 </tile>
 <tile id="256">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="258">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="260">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="261">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="262">
  <properties>
   <property name="drawn" value="0,0,36,52" />
  </properties>
 </tile>
 <tile id="263">
  <properties>
   <property name="drawn" value="42,14,10,38" />
  </properties>
 </tile>
 <tile id="264">
  <properties>
   <property name="drawn" value="0,14,36,38" />
  </properties>
 </tile>
 <tile id="265">
  <properties>
   <property name="drawn" value="0,30,34,22" />
  </properties>
 </tile>
 <tile id="266">
  <properties>
   <property name="drawn" value="0,0,36,22" />
  </properties>
 </tile>
 <tile id="267">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="268">
  <properties>
   <property name="drawn" value="0,0,34,52" />
  </properties>
 </tile>
 <tile id="269">
  <properties>
   <property name="drawn" value="42,14,10,38" />
  </properties>
 </tile>
 <tile id="270">
  <properties>
   <property name="drawn" value="0,14,34,38" />
  </properties>
 </tile>
 <tile id="271">
  <properties>
   <property name="drawn" value="0,30,34,22" />
  </properties>
 </tile>
 <tile id="272">
  <properties>
   <property name="drawn" value="0,0,34,22" />
  </properties>
 </tile>
 <tile id="273">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="274">
  <properties>
   <property name="drawn" value="0,0,32,52" />
  </properties>
 </tile>
 <tile id="275">
  <properties>
   <property name="drawn" value="44,14,8,38" />
  </properties>
 </tile>
 <tile id="276">
  <properties>
   <property name="drawn" value="0,14,32,38" />
  </properties>
 </tile>
 <tile id="277">
  <properties>
   <property name="drawn" value="0,30,32,22" />
  </properties>
 </tile>
 <tile id="278">
  <properties>
   <property name="drawn" value="0,0,32,22" />
  </properties>
 </tile>
 <tile id="279">
  <properties>
   <property name="drawn" value="40,0,12,52" />
  </properties>
 </tile>
 <tile id="280">
  <properties>
   <property name="drawn" value="0,0,34,52" />
  </properties>
 </tile>
 <tile id="281">
  <properties>
   <property name="drawn" value="40,14,12,38" />
  </properties>
 </tile>
 <tile id="282">
  <properties>
   <property name="drawn" value="0,14,34,38" />
  </properties>
 </tile>
 <tile id="283">
  <properties>
   <property name="drawn" value="0,30,34,22" />
  </properties>
 </tile>
 <tile id="284">
  <properties>
   <property name="drawn" value="0,0,32,22" />
  </properties>
 </tile>
 <tile id="285">
  <properties>
   <property name="drawn" value="0,26,52,26" />
  </properties>
 </tile>
 <tile id="286">
  <properties>
   <property name="drawn" value="0,0,52,16" />
  </properties>
 </tile>
 <tile id="287">
  <properties>
   <property name="drawn" value="30,26,22,26" />
  </properties>
 </tile>
 <tile id="288">
  <properties>
   <property name="drawn" value="0,26,22,26" />
  </properties>
 </tile>
 <tile id="289">
  <properties>
   <property name="drawn" value="0,26,52,26" />
  </properties>
 </tile>
 <tile id="290">
  <properties>
   <property name="drawn" value="0,0,52,10" />
  </properties>
 </tile>
 <tile id="291">
  <properties>
   <property name="drawn" value="30,26,22,26" />
  </properties>
 </tile>
 <tile id="292">
  <properties>
   <property name="drawn" value="0,26,22,26" />
  </properties>
 </tile>
 <tile id="293">
  <properties>
   <property name="drawn" value="0,26,52,26" />
  </properties>
 </tile>
 <tile id="294">
  <properties>
   <property name="drawn" value="0,0,52,14" />
  </properties>
 </tile>
 <tile id="295">
  <properties>
   <property name="drawn" value="30,26,22,26" />
  </properties>
 </tile>
 <tile id="296">
  <properties>
   <property name="drawn" value="0,26,22,26" />
  </properties>
 </tile>
 <tile id="297">
  <properties>
   <property name="drawn" value="0,26,52,26" />
  </properties>
 </tile>
 <tile id="298">
  <properties>
   <property name="drawn" value="0,0,52,20" />
  </properties>
 </tile>
 <tile id="299">
  <properties>
   <property name="drawn" value="30,26,22,26" />
  </properties>
 </tile>
 <tile id="300">
  <properties>
   <property name="drawn" value="0,26,22,26" />
  </properties>
 </tile>
 <tile id="301">
  <properties>
   <property name="drawn" value="46,48,6,4" />
  </properties>
 </tile>
 <tile id="302">
  <properties>
   <property name="drawn" value="0,48,42,4" />
  </properties>
 </tile>
 <tile id="303">
  <properties>
   <property name="drawn" value="36,0,16,48" />
  </properties>
 </tile>
 <tile id="304">
  <properties>
   <property name="drawn" value="0,0,42,50" />
  </properties>
 </tile>
 <tile id="305">
  <properties>
   <property name="drawn" value="44,34,8,18" />
  </properties>
 </tile>
 <tile id="306">
  <properties>
   <property name="drawn" value="0,30,30,22" />
  </properties>
 </tile>
 <tile id="307">
  <properties>
   <property name="drawn" value="44,0,8,10" />
  </properties>
 </tile>
 <tile id="308">
  <properties>
   <property name="drawn" value="0,0,26,10" />
  </properties>
 </tile>
 <tile id="309">
  <properties>
   <property name="drawn" value="26,34,26,18" />
  </properties>
 </tile>
 <tile id="310">
  <properties>
   <property name="drawn" value="0,40,28,12" />
  </properties>
 </tile>
 <tile id="311">
  <properties>
   <property name="drawn" value="28,0,24,12" />
  </properties>
 </tile>
 <tile id="312">
  <properties>
   <property name="drawn" value="0,0,28,20" />
  </properties>
 </tile>
 <tile id="313">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="314">
  <properties>
   <property name="drawn" value="0,0,52,14" />
  </properties>
 </tile>
 <tile id="315">
  <properties>
   <property name="drawn" value="40,0,12,52" />
  </properties>
 </tile>
 <tile id="316">
  <properties>
   <property name="drawn" value="0,0,14,52" />
  </properties>
 </tile>
 <tile id="317">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="318">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="319">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="320">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="321">
  <properties>
   <property name="drawn" value="0,42,52,10" />
  </properties>
 </tile>
 <tile id="322">
  <properties>
   <property name="drawn" value="0,0,52,14" />
  </properties>
 </tile>
 <tile id="323">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="324">
  <properties>
   <property name="drawn" value="0,0,14,52" />
  </properties>
 </tile>
 <tile id="325">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="326">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="327">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="328">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="329">
  <properties>
   <property name="drawn" value="0,42,52,10" />
  </properties>
 </tile>
 <tile id="330">
  <properties>
   <property name="drawn" value="0,0,52,16" />
  </properties>
 </tile>
 <tile id="331">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="332">
  <properties>
   <property name="drawn" value="0,0,16,52" />
  </properties>
 </tile>
 <tile id="333">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="334">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="335">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="336">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="337">
  <properties>
   <property name="drawn" value="0,42,52,10" />
  </properties>
 </tile>
 <tile id="338">
  <properties>
   <property name="drawn" value="0,0,52,14" />
  </properties>
 </tile>
 <tile id="339">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="340">
  <properties>
   <property name="drawn" value="0,0,14,52" />
  </properties>
 </tile>
 <tile id="341">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="342">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="343">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="344">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="345">
  <properties>
   <property name="drawn" value="0,4,52,48" />
  </properties>
 </tile>
 <tile id="346">
  <properties>
   <property name="drawn" value="0,2,52,50" />
  </properties>
 </tile>
 <tile id="348">
  <properties>
   <property name="drawn" value="0,2,52,50" />
  </properties>
 </tile>
 <tile id="357">
  <properties>
   <property name="drawn" value="48,46,4,6" />
  </properties>
 </tile>
 <tile id="358">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="359">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="360">
  <properties>
   <property name="drawn" value="0,46,4,6" />
  </properties>
 </tile>
 <tile id="361">
  <properties>
   <property name="drawn" value="46,0,6,18" />
  </properties>
 </tile>
 <tile id="362">
  <properties>
   <property name="drawn" value="0,0,52,30" />
  </properties>
 </tile>
 <tile id="363">
  <properties>
   <property name="drawn" value="0,0,52,30" />
  </properties>
 </tile>
 <tile id="364">
  <properties>
   <property name="drawn" value="0,0,14,20" />
  </properties>
 </tile>
 <tile id="365">
  <properties>
   <property name="drawn" value="36,34,16,18" />
  </properties>
 </tile>
 <tile id="366">
  <properties>
   <property name="drawn" value="0,10,52,42" />
  </properties>
 </tile>
 <tile id="367">
  <properties>
   <property name="drawn" value="0,10,52,42" />
  </properties>
 </tile>
 <tile id="368">
  <properties>
   <property name="drawn" value="0,34,16,18" />
  </properties>
 </tile>
 <tile id="369">
  <properties>
   <property name="drawn" value="38,0,14,6" />
  </properties>
 </tile>
 <tile id="370">
  <properties>
   <property name="drawn" value="0,0,52,4" />
  </properties>
 </tile>
 <tile id="371">
  <properties>
   <property name="drawn" value="0,0,52,4" />
  </properties>
 </tile>
 <tile id="372">
  <properties>
   <property name="drawn" value="0,0,14,6" />
  </properties>
 </tile>
 <tile id="373">
  <properties>
   <property name="drawn" value="32,16,20,36" />
  </properties>
 </tile>
 <tile id="375">
  <properties>
   <property name="drawn" value="0,4,52,48" />
  </properties>
 </tile>
 <tile id="376">
  <properties>
   <property name="drawn" value="0,14,52,38" />
  </properties>
 </tile>
 <tile id="377">
  <properties>
   <property name="drawn" value="0,24,26,28" />
  </properties>
 </tile>
 <tile id="378">
  <properties>
   <property name="drawn" value="10,0,42,52" />
  </properties>
 </tile>
 <tile id="382">
  <properties>
   <property name="drawn" value="0,0,42,52" />
  </properties>
 </tile>
 <tile id="383">
  <properties>
   <property name="drawn" value="10,0,42,34" />
  </properties>
 </tile>
 <tile id="387">
  <properties>
   <property name="drawn" value="0,0,38,26" />
  </properties>
 </tile>
 <tile id="388">
  <properties>
   <property name="drawn" value="40,0,12,32" />
  </properties>
 </tile>
 <tile id="390">
  <properties>
   <property name="drawn" value="0,0,22,34" />
  </properties>
 </tile>
 <tile id="392">
  <properties>
   <property name="drawn" value="28,10,24,42" />
  </properties>
 </tile>
 <tile id="394">
  <properties>
   <property name="drawn" value="0,2,26,50" />
  </properties>
 </tile>
 <tile id="395">
  <properties>
   <property name="drawn" value="24,8,28,44" />
  </properties>
 </tile>
 <tile id="396">
  <properties>
   <property name="drawn" value="0,4,52,48" />
  </properties>
 </tile>
 <tile id="397">
  <properties>
   <property name="drawn" value="0,14,36,38" />
  </properties>
 </tile>
 <tile id="398">
  <properties>
   <property name="drawn" value="2,0,50,52" />
  </properties>
 </tile>
 <tile id="400">
  <properties>
   <property name="drawn" value="0,0,48,52" />
  </properties>
 </tile>
 <tile id="401">
  <properties>
   <property name="drawn" value="26,0,26,16" />
  </properties>
 </tile>
 <tile id="403">
  <properties>
   <property name="drawn" value="0,0,18,32" />
  </properties>
 </tile>
 <tile id="404">
  <properties>
   <property name="drawn" value="2,0,38,52" />
  </properties>
 </tile>
 <tile id="405">
  <properties>
   <property name="drawn" value="14,12,38,40" />
  </properties>
 </tile>
 <tile id="407">
  <properties>
   <property name="drawn" value="0,8,40,44" />
  </properties>
 </tile>
 <tile id="408">
  <properties>
   <property name="drawn" value="14,16,38,36" />
  </properties>
 </tile>
 <tile id="409">
  <properties>
   <property name="drawn" value="0,2,52,50" />
  </properties>
 </tile>
 <tile id="410">
  <properties>
   <property name="drawn" value="0,8,40,44" />
  </properties>
 </tile>
 <tile id="411">
  <properties>
   <property name="drawn" value="16,16,36,36" />
  </properties>
 </tile>
 <tile id="413">
  <properties>
   <property name="drawn" value="0,8,38,44" />
  </properties>
 </tile>
 <tile id="414">
  <properties>
   <property name="drawn" value="4,2,48,50" />
  </properties>
 </tile>
 <tile id="415">
  <properties>
   <property name="drawn" value="0,2,52,50" />
  </properties>
 </tile>
 <tile id="416">
  <properties>
   <property name="drawn" value="0,2,48,50" />
  </properties>
 </tile>
 <tile id="417">
  <properties>
   <property name="drawn" value="0,2,52,50" />
  </properties>
 </tile>
 <tile id="419">
  <properties>
   <property name="drawn" value="4,12,44,40" />
  </properties>
 </tile>
 <tile id="420">
  <properties>
   <property name="drawn" value="2,0,48,52" />
  </properties>
 </tile>
 <tile id="421">
  <properties>
   <property name="drawn" value="4,8,42,42" />
  </properties>
 </tile>
 <tile id="422">
  <properties>
   <property name="drawn" value="12,18,34,34" />
  </properties>
 </tile>
 <tile id="423">
  <properties>
   <property name="drawn" value="2,0,48,52" />
  </properties>
 </tile>
 <tile id="424">
  <properties>
   <property name="drawn" value="6,12,40,40" />
  </properties>
 </tile>
 <tile id="425">
  <properties>
   <property name="drawn" value="6,18,40,34" />
  </properties>
 </tile>
 <tile id="426">
  <properties>
   <property name="drawn" value="6,20,40,32" />
  </properties>
 </tile>
 <tile id="427">
  <properties>
   <property name="drawn" value="4,2,46,50" />
  </properties>
 </tile>
 <tile id="428">
  <properties>
   <property name="drawn" value="6,30,38,22" />
  </properties>
 </tile>
 <tile id="429">
  <properties>
   <property name="drawn" value="8,34,40,18" />
  </properties>
 </tile>
 <tile id="430">
  <properties>
   <property name="drawn" value="6,0,44,52" />
  </properties>
 </tile>
 <tile id="431">
  <properties>
   <property name="drawn" value="6,0,44,36" />
  </properties>
 </tile>
 <tile id="432">
  <properties>
   <property name="drawn" value="0,4,52,46" />
  </properties>
 </tile>
 <tile id="433">
  <properties>
   <property name="drawn" value="6,8,42,38" />
  </properties>
 </tile>
 <tile id="434">
  <properties>
   <property name="drawn" value="2,8,50,38" />
  </properties>
 </tile>
 <tile id="435">
  <properties>
   <property name="drawn" value="4,6,46,42" />
  </properties>
 </tile>
 <tile id="436">
  <properties>
   <property name="drawn" value="8,8,38,40" />
  </properties>
 </tile>
 <tile id="437">
  <properties>
   <property name="drawn" value="0,12,46,32" />
  </properties>
 </tile>
 <tile id="438">
  <properties>
   <property name="drawn" value="0,4,52,44" />
  </properties>
 </tile>
</tileset>
